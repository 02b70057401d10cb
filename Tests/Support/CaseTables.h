// What tests driven by a table of cases share.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

/** A case of a table; its name names the test instance and stands for the case in failure reports. */
struct FNamedCase
{
	const char* Name;
};

/** Prints a case as its name: gtest finds this for every case structure derived from FNamedCase. */
inline std::ostream& operator<<(std::ostream& Stream, const FNamedCase& Case)
{
	return Stream << Case.Name;
}

/** Fixture run once for each case of a table, with the case as its parameter. */
template<typename FixtureType, typename CaseType>
class TCaseTest : public FixtureType, public ::testing::WithParamInterface<CaseType>
{
};

/** Names each instance after its case's Name, so that a failure report says which case failed. */
struct FCaseName
{
	template<typename CaseType>
	std::string operator()(const ::testing::TestParamInfo<CaseType>& Info) const
	{
		return std::string(Info.param.Name);
	}
};
