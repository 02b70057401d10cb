// A class reference restricted to classes derived from T.
#pragma once

#include "UObject/Class.h"

template<class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	// Takes any class without a check, even implicitly; the restriction to T is applied later, in
	// Get().
	TSubclassOf(UClass* From) : Class(From) {}

	// A stored class that fails the test reads as null, just like an unset one.
	UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	operator UClass*() const { return Get(); }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	T* GetDefaultObject() const { return Class ? Class->GetDefaultObject<T>() : nullptr; }

private:
	UClass* Class = nullptr;
};
