#include "MySQLTestSupport.h"

#include "MySQLConnectionObj.h"
#include "TestServer.h"

#include <cppconn/connection.h>

#include <utility>

namespace MySQLTest
{
	const char* const ConnectionFailureText = "The database connection failed. Please check whether the IP, user and password are correct!";

	std::string Replaced(std::string Pattern, const std::string& Placeholder, const std::string& Value)
	{
		for (size_t At = Pattern.find(Placeholder); At != std::string::npos; At = Pattern.find(Placeholder, At + Value.size()))
		{
			Pattern.replace(At, Placeholder.size(), Value);
		}
		return Pattern;
	}

	std::string WithDatabaseName(std::string Pattern, const std::string& Name)
	{
		return Replaced(std::move(Pattern), "<db>", Name);
	}

	// Exact conversions, embedded NULs included, so that a test sees every character there is.
	std::string Utf8(const FString& Text)
	{
		const TCHAR* Units = *Text;
		std::string Converted(FTCHARToUTF8_Convert::ConvertedLength(Units, Text.Len()), '\0');
		FTCHARToUTF8_Convert::Convert(Converted.data(), static_cast<int32>(Converted.size()), Units, Text.Len());
		return Converted;
	}

	FString Text(const std::string& Utf8Text)
	{
		const int32 Bytes = static_cast<int32>(Utf8Text.size());
		TArray<TCHAR> Units;
		Units.SetNumZeroed(FUTF8ToTCHAR_Convert::ConvertedLength(Utf8Text.data(), Bytes));
		FUTF8ToTCHAR_Convert::Convert(Units.GetData(), Units.Num(), Utf8Text.data(), Bytes);
		return FString(Units.Num(), Units.GetData());
	}

	FLogin RootLogin()
	{
		const FTestServer& Server = FTestServer::Get();
		return FLogin{Text(Server.Host), Text(Server.User), Text(Server.Password)};
	}

	FLogin WrongPasswordLogin()
	{
		FLogin Login = RootLogin();
		Login.Password += TEXT("-refused");
		return Login;
	}

	FSessionCounter::FSessionCounter()
		: Observer(FTestServer::Get().ConnectAsRoot())
	{
	}

	FSessionCounter::~FSessionCounter() = default;

	int64_t FSessionCounter::Count() const
	{
		return TestDatabase::CountClientSessions(*Observer);
	}

	int64_t FSessionCounter::CountSettledAt(int64_t Expected) const
	{
		return TestDatabase::CountClientSessionsSettledAt(*Observer, Expected);
	}
}

void FMySQLTest::SetUp()
{
	EngineObject = NewObject<UEngine>(GetTransientPackage());
	EngineObject->AddToRoot();
	GEngine = EngineObject;
}

void FMySQLTest::TearDown()
{
	GEngine = nullptr;
	EngineObject->RemoveFromRoot();
	for (UMySQLConnectionObj* ConnectionObject : ConnectionObjects)
	{
		ConnectionObject->RemoveFromRoot();
	}
	ConnectionObjects.Empty();
	CollectGarbage();
}

UMySQLConnectionObj* FMySQLTest::NewConnectionObject()
{
	UMySQLConnectionObj* ConnectionObject = NewObject<UMySQLConnectionObj>();
	ConnectionObject->AddToRoot();
	ConnectionObjects.Add(ConnectionObject);
	return ConnectionObject;
}

std::vector<std::string> FMySQLTest::ShownTexts() const
{
	std::vector<std::string> Texts;
	for (const FScreenMessageString& Message : Engine().PriorityScreenMessages)
	{
		Texts.push_back(MySQLTest::Utf8(Message.ScreenMessage));
	}
	return Texts;
}

void FMySQLTest::ExpectShown(const std::vector<std::string>& NewestFirst) const
{
	EXPECT_EQ(ShownTexts(), MySQLTest::bMessagesRecorded ? NewestFirst : std::vector<std::string>{});
}

void FMySQLScratchTest::SetUp()
{
	FMySQLTest::SetUp();
	Scratch.emplace();
}

void FMySQLScratchTest::TearDown()
{
	FMySQLTest::TearDown();
	Scratch.reset();
}

FString FMySQLScratchTest::ScratchName() const
{
	return MySQLTest::Text(Scratch->GetName());
}

FMySQLConnectedTest::FMySQLConnectedTest() = default;

FMySQLConnectedTest::~FMySQLConnectedTest() = default;

void FMySQLConnectedTest::SetUp()
{
	FMySQLScratchTest::SetUp();
	Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
	ConnectionObj = NewConnectionObject();
	const MySQLTest::FLogin Root = MySQLTest::RootLogin();
	ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName(), false));
}

void FMySQLConnectedTest::TearDown()
{
	Admin.reset();
	FMySQLScratchTest::TearDown();
}

void FMySQLSessionTest::SetUp()
{
	FMySQLScratchTest::SetUp();
	Sessions.emplace();
	CountSessionsBefore();
}

void FMySQLSessionTest::TearDown()
{
	Sessions.reset();
	FMySQLScratchTest::TearDown();
}

void FMySQLSessionTest::CountSessionsBefore()
{
	SessionsBefore = Sessions->Count();
}

void FMySQLSessionTest::ExpectSessions(int64_t Extra) const
{
	EXPECT_EQ(Sessions->CountSettledAt(SessionsBefore + Extra), SessionsBefore + Extra);
}
