#pragma once

#include "CoreTypes.h"

#include <atomic>

/**
 * Reports failed checks. Checks stay on in every configuration: a broken invariant stops
 * the program where it was found rather than corrupting state further on.
 */
struct CORE_API FDebug
{
	/** Prints the failed expression, its place and the message to stderr as UTF-8, then aborts. */
	[[noreturn]] static FORCENOINLINE void AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Message);

	/** Prints a failed ensure to stderr as UTF-8; the program goes on. */
	static FORCENOINLINE void EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Message);

	/** A check with a format: the format text is printed as it is, the arguments are not formatted. */
	template<typename... ArgTypes>
	[[noreturn]] static FORCENOINLINE void AssertFailedFormat(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, const ArgTypes&...)
	{
		AssertFailed(Expression, File, Line, Format);
	}

	/** Reports an ensure the first time its call site fails (bReported belongs to that site); always answers false. */
	template<typename... ArgTypes>
	static bool ReportEnsureOnce(std::atomic<bool>& bReported, const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, const ArgTypes&...)
	{
		if (!bReported.exchange(true, std::memory_order_relaxed))
		{
			EnsureFailed(Expression, File, Line, Format);
		}
		return false;
	}
};

/** Stops the program when Expression is false. */
#define check(Expression) \
	do \
	{ \
		if (UNLIKELY(!(Expression))) \
		{ \
			FDebug::AssertFailed(#Expression, __FILE__, __LINE__, TEXT("")); \
		} \
	} while (false)

/** Stops the program with a message (a TEXT literal) when Expression is false. */
#define checkf(Expression, Format, ...) \
	do \
	{ \
		if (UNLIKELY(!(Expression))) \
		{ \
			FDebug::AssertFailedFormat(#Expression, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
		} \
	} while (false)

/** Like check; the expression is evaluated in every configuration, so it may have effects. */
#define verify(Expression) check(Expression)
#define verifyf(Expression, Format, ...) checkf(Expression, Format, ##__VA_ARGS__)

/** Marks code that must never run. */
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__, TEXT(""))

/** Checks meant for hot paths; kept on like all others. */
#define checkSlow(Expression) check(Expression)
#define checkfSlow(Expression, Format, ...) checkf(Expression, Format, ##__VA_ARGS__)

/** Answers Expression; the first time it is false at this call site, reports it and goes on. */
#define ensure(Expression) \
	(LIKELY(!!(Expression)) || [&]() -> bool \
	{ \
		static std::atomic<bool> bReported(false); \
		return FDebug::ReportEnsureOnce(bReported, #Expression, __FILE__, __LINE__, TEXT("")); \
	}())

/** Like ensure, with a message (a TEXT literal). */
#define ensureMsgf(Expression, Format, ...) \
	(LIKELY(!!(Expression)) || [&]() -> bool \
	{ \
		static std::atomic<bool> bReported(false); \
		return FDebug::ReportEnsureOnce(bReported, #Expression, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
	}())
