#pragma once

#include "CoreTypes.h"

/**
 * A stream of bytes. The base class moves nothing and only keeps the error flag: a derived
 * archive sets it when a transfer fails, and Close() reports it.
 */
class CORE_API FArchive
{
public:
	FArchive() = default;
	virtual ~FArchive() = default;

	FArchive(const FArchive&) = delete;
	FArchive& operator=(const FArchive&) = delete;

	/** Transfers Length bytes between the stream and V; a reader fills V. */
	virtual void Serialize(void* V, int64 Length)
	{
		(void)V;
		(void)Length;
	}

	/** Size of the whole stream in bytes, or -1 when it has none. */
	virtual int64 TotalSize()
	{
		return -1;
	}

	/** Current position from the start of the stream. */
	virtual int64 Tell()
	{
		return -1;
	}

	/** Moves to a position from the start of the stream. */
	virtual void Seek(int64 InPos)
	{
		(void)InPos;
	}

	/** Ends the stream's use; true when no transfer failed. */
	virtual bool Close()
	{
		return !IsError();
	}

	/** True once a transfer has failed. */
	bool IsError() const
	{
		return bArIsError;
	}

	/** Marks the stream as failed. */
	void SetError()
	{
		bArIsError = true;
	}

private:
	bool bArIsError = false;
};
