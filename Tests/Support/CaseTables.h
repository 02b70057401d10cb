// What tests driven by a table of cases share.
#pragma once

#include <gtest/gtest.h>

#include <string>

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
