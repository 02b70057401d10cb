// The keys and buttons of input devices.
#pragma once

#include "CoreMinimal.h"

/** A key of a keyboard, a mouse button or a gamepad control, known by its name. */
struct INPUTCORE_API FKey
{
	FKey() = default;

	explicit FKey(FName InName)
		: KeyName(InName)
	{
	}

	/** Whether the key names a key at all. */
	bool IsValid() const { return !KeyName.IsNone(); }

	FName GetFName() const { return KeyName; }

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

private:
	FName KeyName;
};
