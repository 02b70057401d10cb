#pragma once

#include "CoreTypes.h"

class FArchive;

/** The file system as the engine sees it: one manager for the process, reached through Get(). */
class CORE_API IFileManager
{
public:
	virtual ~IFileManager() = default;

	/** The manager in use: the one a test installed, else the platform's. */
	static IFileManager& Get();

	/** Opens a file for reading; null when it cannot be opened or is a directory. The caller deletes the reader. */
	virtual FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags = 0) = 0;

	/** Size of a file in bytes, or -1 when there is no such file (a directory is none). */
	virtual int64 FileSize(const TCHAR* Filename) = 0;

	/** True when Filename names a file that is not a directory. */
	virtual bool FileExists(const TCHAR* Filename) = 0;

protected:
	friend class FScopedFileManagerOverride;

	/** Replaces the manager that Get() answers, or restores the platform's with null; returns the previous override. */
	static IFileManager* SetOverride(IFileManager* Override);
};

/**
 * Test seam: while it lives, IFileManager::Get() answers the given manager, so a test can
 * produce failures (a read that fails after opening) that a real file system does not give on
 * demand. Not for use in shipped code; overrides nest and are not meant to be shared across threads.
 */
class CORE_API FScopedFileManagerOverride
{
public:
	explicit FScopedFileManagerOverride(IFileManager& Override)
		: Previous(IFileManager::SetOverride(&Override))
	{
	}

	~FScopedFileManagerOverride()
	{
		IFileManager::SetOverride(Previous);
	}

	FScopedFileManagerOverride(const FScopedFileManagerOverride&) = delete;
	FScopedFileManagerOverride& operator=(const FScopedFileManagerOverride&) = delete;

private:
	IFileManager* Previous;
};
