// Casts between reflected classes: by the target's cast flag where it has one, else through the class chain.
#pragma once

#include "UObject/Class.h"

namespace UE4Casts_Private
{
	/**
	 * Whether Src is a To. A class's cast flags hold its own and those of all its bases, so a
	 * target with a flag of its own is one test of the flags instead of a walk up the chain.
	 */
	template<class To>
	bool IsA(const UObject* Src)
	{
		const EClassCastFlags CastFlag = To::StaticClassCastFlags();
		return CastFlag != CASTCLASS_None ? Src->GetClass()->HasAnyCastFlag(CastFlag) : Src->IsA(To::StaticClass());
	}
}

template<class To, class From>
To* Cast(From* Src)
{
	return Src && UE4Casts_Private::IsA<To>(Src) ? static_cast<To*>(Src) : nullptr;
}

template<class To, class From>
const To* Cast(const From* Src)
{
	return Src && UE4Casts_Private::IsA<To>(Src) ? static_cast<const To*>(Src) : nullptr;
}

template<class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	check(Result || !Src);
	return Result;
}
