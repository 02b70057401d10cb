// Every outcome of the plugin's operations hands exactly one message to the on-screen display:
// key -1, 3 seconds, opaque red, newest on top, scale 1. Nothing is shown when the caller does
// not ask for it or when there is no engine object, and the answers stay the same.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	/** What an operation of a case works with. */
	struct FOutcomeContext
	{
		MySQLTest::FLogin Root;
		MySQLTest::FLogin Refused;
		FString Database;
		UMySQLConnectionObj* Connected;
		UMySQLConnectionObj* Unconnected;
	};

	struct FMessageCase : FNamedCase
	{
		std::function<bool(const FOutcomeContext& Context, bool bShowErrorMsg)> Operation;
		bool bExpectedResult;
		/** "<db>" stands for the scratch database's name. */
		std::string ExpectedText;
	};

	bool QueryOn(UMySQLConnectionObj* ConnectionObj, const TCHAR* Table, const TCHAR* Condition, bool bShowErrorMsg)
	{
		TArray<FString> Rows;
		return UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, Table, Rows, TEXT(""), Condition, bShowErrorMsg);
	}

	using MySQLTest::ConnectionFailureText;

	const FMessageCase MessageCases[] = {
		{"ConnectSucceeds", [](const FOutcomeContext& C, bool bShow) { return C.Unconnected->ConnectMySQL(C.Root.Host, C.Root.User, C.Root.Password, C.Database, bShow); },
			true, "The database connect Successful! "},
		{"ConnectFails", [](const FOutcomeContext& C, bool bShow) { return C.Unconnected->ConnectMySQL(C.Refused.Host, C.Refused.User, C.Refused.Password, C.Database, bShow); },
			false, "The database connection failed. Check whether the SQL statement or the database exists or not! "},
		{"ConnectTestSucceeds", [](const FOutcomeContext& C, bool bShow) { return UMySQLHelperFunctionLib::MySqlDBConnectTest(C.Root.Host, C.Root.User, C.Root.Password, C.Database, bShow); },
			true, "Successful connect database : [<db>] !"},
		{"ConnectTestFails", [](const FOutcomeContext& C, bool bShow) { return UMySQLHelperFunctionLib::MySqlDBConnectTest(C.Refused.Host, C.Refused.User, C.Refused.Password, C.Database, bShow); },
			false, "The database connection failed.Check whether the SQL statement or the database : [<db>] exists or not!"},
		{"ExecuteSucceeds", [](const FOutcomeContext& C, bool bShow) { return UMySQLHelperFunctionLib::MySqlDBExecute(C.Root.Host, C.Root.User, C.Root.Password, C.Database, TEXT("DELETE FROM items WHERE id < 0"), bShow); },
			true, "Successful Execution SQL [DELETE FROM items WHERE id < 0]!"},
		{"ExecuteFails", [](const FOutcomeContext& C, bool bShow) { return UMySQLHelperFunctionLib::MySqlDBExecute(C.Root.Host, C.Root.User, C.Root.Password, C.Database, TEXT("DELETE FROM nowhere"), bShow); },
			false, "Execution failed, please check SQL [DELETE FROM nowhere] statement!"},
		{"ExecuteWithoutConnection", [](const FOutcomeContext& C, bool bShow) { return UMySQLHelperFunctionLib::MySqlDBExecute(C.Refused.Host, C.Refused.User, C.Refused.Password, C.Database, TEXT("SELECT 1"), bShow); },
			false, ConnectionFailureText},
		{"QueryFindsRows", [](const FOutcomeContext& C, bool bShow) { return QueryOn(C.Connected, TEXT("items"), TEXT(""), bShow); },
			true, "Searched data successfully!"},
		{"QueryFindsNoRow", [](const FOutcomeContext& C, bool bShow) { return QueryOn(C.Connected, TEXT("items"), TEXT("id < 0"), bShow); },
			false, "Searched successfully, but 0 rows of data are searched!"},
		{"QueryRejected", [](const FOutcomeContext& C, bool bShow) { return QueryOn(C.Connected, TEXT("nowhere"), TEXT(""), bShow); },
			false, "Searched failed, check SQL statement!"},
		{"QueryWithoutConnection", [](const FOutcomeContext& C, bool bShow) { return QueryOn(C.Unconnected, TEXT("items"), TEXT(""), bShow); },
			false, ConnectionFailureText},
	};

	/** How the display is set up for the call. */
	enum class EDisplay
	{
		Requested,
		NotRequested,
		NoEngine,
	};

	class FOutcomeMessageTest : public FMySQLScratchTest, public ::testing::WithParamInterface<std::tuple<FMessageCase, EDisplay>>
	{
	protected:
		void SetUp() override
		{
			FMySQLScratchTest::SetUp();
			std::unique_ptr<sql::Connection> Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT)");
			TestDatabase::Execute(*Admin, "INSERT INTO items VALUES (1)");

			Context.Root = MySQLTest::RootLogin();
			Context.Refused = MySQLTest::WrongPasswordLogin();
			Context.Database = ScratchName();
			Context.Connected = NewConnectionObject();
			Context.Unconnected = NewConnectionObject();
			ASSERT_TRUE(Context.Connected->ConnectMySQL(Context.Root.Host, Context.Root.User, Context.Root.Password, Context.Database, false));
		}

		std::string ExpectedText() const
		{
			return MySQLTest::WithDatabaseName(std::get<0>(GetParam()).ExpectedText, Scratch->GetName());
		}

		FOutcomeContext Context;
	};

	TEST_P(FOutcomeMessageTest, ShowsOneMessageOnlyWhenAskedAndAnswersAlike)
	{
		const FMessageCase& Case = std::get<0>(GetParam());
		const EDisplay Display = std::get<1>(GetParam());
		if (Display == EDisplay::NoEngine)
		{
			GEngine = nullptr;
		}

		EXPECT_EQ(Case.Operation(Context, Display != EDisplay::NotRequested), Case.bExpectedResult);

		if (Display != EDisplay::Requested || !MySQLTest::bMessagesRecorded)
		{
			EXPECT_EQ(Engine().PriorityScreenMessages.Num(), 0);
			EXPECT_EQ(Engine().ScreenMessages.Num(), 0);
			return;
		}
		ASSERT_EQ(Engine().PriorityScreenMessages.Num(), 1);
		EXPECT_EQ(Engine().ScreenMessages.Num(), 0);
		const FScreenMessageString& Message = Engine().PriorityScreenMessages[0];
		EXPECT_EQ(Utf8(Message.ScreenMessage), ExpectedText());
		EXPECT_EQ(Message.Key, -1);
		EXPECT_EQ(Message.TimeToDisplay, 3.0f);
		EXPECT_EQ(Message.DisplayColor.DWColor(), 0xFFFF0000u);
		EXPECT_EQ(Message.TextScale, FVector2D(1.0f, 1.0f));
	}

	std::string NameMessageCase(const ::testing::TestParamInfo<std::tuple<FMessageCase, EDisplay>>& Info)
	{
		static const char* const DisplayNames[] = {"Shown", "NotRequested", "NoEngine"};
		return std::string(std::get<0>(Info.param).Name) + "_" + DisplayNames[int(std::get<1>(Info.param))];
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FOutcomeMessageTest,
		::testing::Combine(::testing::ValuesIn(MessageCases), ::testing::Values(EDisplay::Requested, EDisplay::NotRequested, EDisplay::NoEngine)),
		NameMessageCase);

	TEST_F(FMySQLTest, TheNewestMessageIsOnTop)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		TArray<FString> Rows;
		UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT(""), TEXT(""), true);
		const MySQLTest::FLogin Refused = MySQLTest::WrongPasswordLogin();
		ConnectionObj->ConnectMySQL(Refused.Host, Refused.User, Refused.Password, TEXT(""), true);
		ExpectShown({"The database connection failed. Check whether the SQL statement or the database exists or not! ", ConnectionFailureText});
	}
}
