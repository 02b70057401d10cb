// Packages: the outermost objects, named like "/Script/MySQL".
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPackage, UObject, 0)

	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags = PackageFlags | NewFlags; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	EPackageFlags GetPackageFlags() const { return PackageFlags; }

private:
	EPackageFlags PackageFlags = PKG_None;
};
