// The flag values of the object system that the tool derives. They must match
// UObject/ObjectMacros.h; the tool cannot include it, as it builds before every module.
#pragma once

#include "HeaderToolTypes.h"

// Property flags (EPropertyFlags).
constexpr uint64 CPF_Edit = 0x0000000000000001ull;
// Set for a const value, and for a const reference to a structure or container.
constexpr uint64 CPF_ConstParm = 0x0000000000000002ull;
constexpr uint64 CPF_BlueprintVisible = 0x0000000000000004ull;
constexpr uint64 CPF_ExportObject = 0x0000000000000008ull;
constexpr uint64 CPF_BlueprintReadOnly = 0x0000000000000010ull;
// Bits are not contiguous, as here from 0x10 to 0x40. Since the values mirror another header, a
// gap must not be closed by renumbering.
constexpr uint64 CPF_EditFixedSize = 0x0000000000000040ull;
constexpr uint64 CPF_Parm = 0x0000000000000080ull;
// Covers more than outputs: const references to structures and containers carry it as well, and on
// a parameter it raises FUNC_HasOutParms.
constexpr uint64 CPF_OutParm = 0x0000000000000100ull;
// Goes with CPF_Parm and CPF_OutParm on the result, which tells it apart from an output parameter.
constexpr uint64 CPF_ReturnParm = 0x0000000000000400ull;
constexpr uint64 CPF_DisableEditOnTemplate = 0x0000000000000800ull;
constexpr uint64 CPF_Transient = 0x0000000000002000ull;
constexpr uint64 CPF_Config = 0x0000000000004000ull;
// Restricts CPF_Edit rather than replacing it, like CPF_DisableEditOnTemplate: the DefaultsOnly
// specifiers set this one and the InstanceOnly specifiers the other.
constexpr uint64 CPF_DisableEditOnInstance = 0x0000000000010000ull;
constexpr uint64 CPF_EditConst = 0x0000000000020000ull;
// GlobalConfig sets this together with CPF_Config, 0x44000 in total, so a test for CPF_Config
// finds both sorts of property.
constexpr uint64 CPF_GlobalConfig = 0x0000000000040000ull;
// Comes from the Instanced specifier or from a class that is DefaultToInstanced, in both cases
// along with CPF_ExportObject.
constexpr uint64 CPF_InstancedReference = 0x0000000000080000ull;
constexpr uint64 CPF_DuplicateTransient = 0x0000000000200000ull;
constexpr uint64 CPF_SaveGame = 0x0000000001000000ull;
constexpr uint64 CPF_NoClear = 0x0000000002000000ull;
constexpr uint64 CPF_ReferenceParm = 0x0000000008000000ull;
// Derived from the _DEPRECATED suffix of the property name, as no property specifier sets it.
constexpr uint64 CPF_Deprecated = 0x0000000020000000ull;
constexpr uint64 CPF_Interp = 0x0000000200000000ull;
constexpr uint64 CPF_NonTransactional = 0x0000000400000000ull;
constexpr uint64 CPF_AssetRegistrySearchable = 0x0000010000000000ull;
constexpr uint64 CPF_SimpleDisplay = 0x0000020000000000ull;
constexpr uint64 CPF_AdvancedDisplay = 0x0000040000000000ull;
constexpr uint64 CPF_TextExportTransient = 0x0000400000000000ull;
constexpr uint64 CPF_NonPIEDuplicateTransient = 0x0000800000000000ull;
// A property gets one of these three according to its access. They lie above bit 31, so property
// flags must stay in 64 bits.
constexpr uint64 CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull;
constexpr uint64 CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull;
constexpr uint64 CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull;
constexpr uint64 CPF_SkipSerialization = 0x0080000000000000ull;

// Function flags (EFunctionFlags).
constexpr uint32 FUNC_Final = 0x00000001u;
constexpr uint32 FUNC_BlueprintAuthorityOnly = 0x00000004u;
constexpr uint32 FUNC_BlueprintCosmetic = 0x00000008u;
// Given to each function that is not a BlueprintImplementableEvent.
constexpr uint32 FUNC_Native = 0x00000400u;
constexpr uint32 FUNC_Event = 0x00000800u;
constexpr uint32 FUNC_Static = 0x00002000u;
constexpr uint32 FUNC_Public = 0x00020000u;
// Private comes before Protected in value, the reverse of the order in EAccess's switch
// statements, so access cannot be derived by shifting.
constexpr uint32 FUNC_Private = 0x00040000u;
constexpr uint32 FUNC_Protected = 0x00080000u;
constexpr uint32 FUNC_HasOutParms = 0x00400000u;
constexpr uint32 FUNC_HasDefaults = 0x00800000u;
constexpr uint32 FUNC_BlueprintCallable = 0x04000000u;
constexpr uint32 FUNC_BlueprintEvent = 0x08000000u;
// Set together with FUNC_BlueprintCallable, giving 0x14000000.
constexpr uint32 FUNC_BlueprintPure = 0x10000000u;
constexpr uint32 FUNC_Const = 0x40000000u;

// Class flags (EClassFlags).
constexpr uint32 CLASS_Abstract = 0x00000001u;
// The specifier of this name also sets CLASS_Config, so the class receives 0x6.
constexpr uint32 CLASS_DefaultConfig = 0x00000002u;
constexpr uint32 CLASS_Config = 0x00000004u;
constexpr uint32 CLASS_Transient = 0x00000008u;
constexpr uint32 CLASS_MatchedSerializers = 0x00000020u;
constexpr uint32 CLASS_ProjectUserConfig = 0x00000040u;
constexpr uint32 CLASS_Native = 0x00000080u;
constexpr uint32 CLASS_NotPlaceable = 0x00000200u;
constexpr uint32 CLASS_PerObjectConfig = 0x00000400u;
constexpr uint32 CLASS_EditInlineNew = 0x00001000u;
constexpr uint32 CLASS_CollapseCategories = 0x00002000u;
constexpr uint32 CLASS_Const = 0x00010000u;
constexpr uint32 CLASS_MinimalAPI = 0x00080000u;
// Follows from an API macro on the class, whereas CLASS_MinimalAPI follows from a specifier.
constexpr uint32 CLASS_RequiredAPI = 0x00100000u;
constexpr uint32 CLASS_DefaultToInstanced = 0x00200000u;
constexpr uint32 CLASS_HasInstancedReference = 0x00800000u;
// Larger than CLASS_Deprecated below; NamedClassFlags lists the two by value, so its order differs
// from this one.
constexpr uint32 CLASS_HideDropDown = 0x04000000u;
constexpr uint32 CLASS_Deprecated = 0x02000000u;
constexpr uint32 CLASS_GlobalUserConfig = 0x08000000u;
constexpr uint32 CLASS_ConfigDoNotCheckDefaults = 0x40000000u;

// Structure flags (EStructFlags).
constexpr uint32 STRUCT_Native = 0x00000001u;

/** A class flag with the name generated code spells it by. */
struct FNamedClassFlag
{
	// A single bit, so an entry can be tested against a class's flags with a bitwise and.
	uint32 Value;
	// Must repeat the constant's identifier exactly. The compiler does not compare the two, so a
	// renamed flag needs its string changed by hand.
	const char* Name;
};

/** The class flags a declaration can carry, in the order of their values. */
constexpr FNamedClassFlag NamedClassFlags[] = {
	{ CLASS_Abstract, "CLASS_Abstract" },
	{ CLASS_DefaultConfig, "CLASS_DefaultConfig" },
	{ CLASS_Config, "CLASS_Config" },
	{ CLASS_Transient, "CLASS_Transient" },
	{ CLASS_ProjectUserConfig, "CLASS_ProjectUserConfig" },
	{ CLASS_NotPlaceable, "CLASS_NotPlaceable" },
	{ CLASS_PerObjectConfig, "CLASS_PerObjectConfig" },
	{ CLASS_EditInlineNew, "CLASS_EditInlineNew" },
	{ CLASS_CollapseCategories, "CLASS_CollapseCategories" },
	{ CLASS_Const, "CLASS_Const" },
	{ CLASS_MinimalAPI, "CLASS_MinimalAPI" },
	{ CLASS_RequiredAPI, "CLASS_RequiredAPI" },
	{ CLASS_DefaultToInstanced, "CLASS_DefaultToInstanced" },
	{ CLASS_HasInstancedReference, "CLASS_HasInstancedReference" },
	{ CLASS_Deprecated, "CLASS_Deprecated" },
	{ CLASS_HideDropDown, "CLASS_HideDropDown" },
	{ CLASS_GlobalUserConfig, "CLASS_GlobalUserConfig" },
	{ CLASS_ConfigDoNotCheckDefaults, "CLASS_ConfigDoNotCheckDefaults" },
};
