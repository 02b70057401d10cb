#include "HAL/FileManager.h"

#include "Containers/StringConv.h"
#include "HAL/UnrealMemory.h"
#include "Serialization/Archive.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	/** Reads a file through its POSIX descriptor, which it owns. */
	class FPosixFileReader final : public FArchive
	{
	public:
		FPosixFileReader(int InDescriptor, int64 InSize)
			: Descriptor(InDescriptor)
			, Size(InSize)
		{
		}

		~FPosixFileReader() override
		{
			Close();
		}

		/** A short read fails the archive; the bytes it could not deliver are zeroed, so no caller sees stale memory. */
		void Serialize(void* V, int64 Length) override
		{
			if (Length < 0)
			{
				SetError();
				return;
			}
			uint8* Dest = static_cast<uint8*>(V);
			int64 Done = 0;
			while (Descriptor >= 0 && Done < Length)
			{
				const ssize_t Got = read(Descriptor, Dest + Done, SIZE_T(Length - Done));
				if (Got > 0)
				{
					Done += Got;
				}
				else if (Got == 0 || errno != EINTR)
				{
					break;
				}
			}
			Position += Done;
			if (Done < Length)
			{
				FMemory::Memzero(Dest + Done, SIZE_T(Length - Done));
				SetError();
			}
		}

		int64 TotalSize() override
		{
			return Size;
		}

		int64 Tell() override
		{
			return Position;
		}

		void Seek(int64 InPos) override
		{
			if (Descriptor < 0 || lseek(Descriptor, off_t(InPos), SEEK_SET) < 0)
			{
				SetError();
				return;
			}
			Position = InPos;
		}

		bool Close() override
		{
			if (Descriptor >= 0)
			{
				// The descriptor is gone after close() even when it reports an error, so it is never retried.
				if (close(Descriptor) != 0)
				{
					SetError();
				}
				Descriptor = -1;
			}
			return !IsError();
		}

	private:
		int Descriptor;
		int64 Size;
		int64 Position = 0;
	};

	/** Status of the file at a TCHAR path; false when it cannot be had. */
	bool StatPath(const TCHAR* Filename, struct stat& OutStatus)
	{
		return Filename && stat(FTCHARToUTF8(Filename).Get(), &OutStatus) == 0;
	}

	/** The platform's manager: POSIX calls on paths converted to UTF-8. */
	class FFileManagerPosix final : public IFileManager
	{
	public:
		FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags) override
		{
			(void)ReadFlags;
			if (!Filename)
			{
				return nullptr;
			}
			int Descriptor;
			do
			{
				Descriptor = open(FTCHARToUTF8(Filename).Get(), O_RDONLY | O_CLOEXEC);
			}
			while (Descriptor < 0 && errno == EINTR);
			if (Descriptor < 0)
			{
				return nullptr;
			}

			// open() accepts a directory for reading; a reader of one would only fail later.
			struct stat Status;
			if (fstat(Descriptor, &Status) != 0 || S_ISDIR(Status.st_mode))
			{
				close(Descriptor);
				return nullptr;
			}
			return new FPosixFileReader(Descriptor, int64(Status.st_size));
		}

		int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Status;
			return (StatPath(Filename, Status) && !S_ISDIR(Status.st_mode)) ? int64(Status.st_size) : -1;
		}

		bool FileExists(const TCHAR* Filename) override
		{
			struct stat Status;
			return StatPath(Filename, Status) && !S_ISDIR(Status.st_mode);
		}
	};

	std::atomic<IFileManager*> GFileManagerOverride { nullptr };
}

IFileManager& IFileManager::Get()
{
	if (IFileManager* Override = GFileManagerOverride.load(std::memory_order_acquire))
	{
		return *Override;
	}
	static FFileManagerPosix PlatformFileManager;
	return PlatformFileManager;
}

IFileManager* IFileManager::SetOverride(IFileManager* Override)
{
	return GFileManagerOverride.exchange(Override, std::memory_order_acq_rel);
}
