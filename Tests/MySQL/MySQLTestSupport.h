// What the database plugin's tests share: text conversion for comparisons, the engine object
// that receives outcome messages and what a test expects of them, the connection-failure text,
// the test server's login as engine strings, session counts, scratch databases and a connection
// object connected to one.

#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sql
{
	class Connection;
}
class UMySQLConnectionObj;

namespace MySQLTest
{
	/** UTF-8 of an engine string, for case-sensitive comparisons (FString's == ignores case). */
	std::string Utf8(const FString& Text);

	/** An engine string from UTF-8 text. */
	FString Text(const std::string& Utf8Text);

	/** Whether the build records on-screen messages at all (Shipping compiles them out). */
	constexpr bool bMessagesRecorded = !UE_BUILD_SHIPPING;

	/** The outcome text of every statement function that finds no usable connection. */
	extern const char* const ConnectionFailureText;

	/** Pattern with each Placeholder replaced by Value. */
	std::string Replaced(std::string Pattern, const std::string& Placeholder, const std::string& Value);

	/** Pattern with each "<db>" replaced by Name. */
	std::string WithDatabaseName(std::string Pattern, const std::string& Name);

	/** The test server's host and its privileged account, as a graph would pass them. */
	struct FLogin
	{
		FString Host;
		FString User;
		FString Password;
	};

	/** The privileged account of the test server. */
	FLogin RootLogin();

	/** The same host and user with a password the server refuses. */
	FLogin WrongPasswordLogin();

	/** Counts client sessions on the server from a connection of its own (counted too). */
	class FSessionCounter
	{
	public:
		FSessionCounter();
		~FSessionCounter();
		int64_t Count() const;
		/** The count once it reaches Expected, or the last one after waiting a few seconds. */
		int64_t CountSettledAt(int64_t Expected) const;

	private:
		std::unique_ptr<sql::Connection> Observer;
	};
}

/**
 * Registers the compiled-in types, gives the program an engine object that records outcome
 * messages, and hands out connection objects that live until the test ends.
 */
class FMySQLTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** A new connection object, kept alive until TearDown collects it. */
	UMySQLConnectionObj* NewConnectionObject();

	/** The texts of the messages shown so far, newest first. */
	std::vector<std::string> ShownTexts() const;

	/** Expects exactly these messages shown so far, newest first, where the build records any. */
	void ExpectShown(const std::vector<std::string>& NewestFirst) const;

	/** The engine object that GEngine names for the test. */
	UEngine& Engine() const { return *EngineObject; }

private:
	UEngine* EngineObject = nullptr;
	TArray<UMySQLConnectionObj*> ConnectionObjects;
};

/** FMySQLTest with a scratch database of its own, dropped once the test's connection objects are gone. */
class FMySQLScratchTest : public FMySQLTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** The scratch database's name as an engine string, as a graph would pass it. */
	FString ScratchName() const;

	std::optional<FScratchDatabase> Scratch;
};

/**
 * FMySQLScratchTest with a connection object connected to the scratch database, and a root
 * connection of the test's own to it (Admin) for laying out tables and reading them back.
 */
class FMySQLConnectedTest : public FMySQLScratchTest
{
protected:
	FMySQLConnectedTest();
	~FMySQLConnectedTest() override;

	void SetUp() override;
	void TearDown() override;

	std::unique_ptr<sql::Connection> Admin;
	UMySQLConnectionObj* ConnectionObj = nullptr;
};

/** FMySQLScratchTest that counts the client sessions on the server, to tell whether a call leaves one behind. */
class FMySQLSessionTest : public FMySQLScratchTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** Takes the count that ExpectSessions compares with; SetUp takes it first, a fixture again after opening connections of its own. */
	void CountSessionsBefore();

	/** Expects the server to hold Extra sessions more than before, once the count settles. */
	void ExpectSessions(int64_t Extra = 0) const;

	std::optional<MySQLTest::FSessionCounter> Sessions;
	int64_t SessionsBefore = 0;
};
