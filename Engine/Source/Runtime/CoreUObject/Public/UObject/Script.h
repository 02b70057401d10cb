// The instructions of the script virtual machine.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

/** Evaluable expression tokens of script code. */
enum EExprToken : uint8
{
	EX_LocalVariable = 0x00,
	EX_InstanceVariable = 0x01,
	EX_DefaultVariable = 0x02,
	EX_Return = 0x04,
	EX_Jump = 0x06,
	EX_JumpIfNot = 0x07,
	EX_Assert = 0x09,
	EX_Nothing = 0x0B,
	EX_Let = 0x0F,
	EX_ClassContext = 0x12,
	EX_MetaCast = 0x13,
	EX_LetBool = 0x14,
	EX_EndParmValue = 0x15,
	EX_EndFunctionParms = 0x16,
	EX_Self = 0x17,
	EX_Skip = 0x18,
	EX_Context = 0x19,
	EX_Context_FailSilent = 0x1A,
	EX_VirtualFunction = 0x1B,
	EX_FinalFunction = 0x1C,
	EX_IntConst = 0x1D,
	EX_FloatConst = 0x1E,
	EX_StringConst = 0x1F,
	EX_ObjectConst = 0x20,
	EX_NameConst = 0x21,
	EX_RotationConst = 0x22,
	EX_VectorConst = 0x23,
	EX_ByteConst = 0x24,
	EX_IntZero = 0x25,
	EX_IntOne = 0x26,
	EX_True = 0x27,
	EX_False = 0x28,
	EX_TextConst = 0x29,
	EX_NoObject = 0x2A,
	EX_TransformConst = 0x2B,
	EX_IntConstByte = 0x2C,
	EX_NoInterface = 0x2D,
	EX_DynamicCast = 0x2E,
	EX_StructConst = 0x2F,
	EX_EndStructConst = 0x30,
	EX_SetArray = 0x31,
	EX_EndArray = 0x32,
	EX_UnicodeStringConst = 0x34,
	EX_Int64Const = 0x35,
	EX_UInt64Const = 0x36,
	EX_PrimitiveCast = 0x38,
	EX_StructMemberContext = 0x42,
	EX_LocalVirtualFunction = 0x45,
	EX_LocalFinalFunction = 0x46,
	EX_LocalOutVariable = 0x48,
	EX_EndOfScript = 0x53,
	EX_LetObj = 0x5F,
	EX_CallMath = 0x68,
	EX_Max = 0xFF,
};

/** How script code stores an embedded pointer (a property, a function, an object). */
typedef UPTRINT ScriptPointerType;
/** How script code stores a jump target or the size of code to skip. */
typedef uint32 CodeSkipSizeType;

/** The instruction table: one native per token. */
extern COREUOBJECT_API FNativeFuncPtr GNatives[EX_Max + 1];

/** Installs a native for a token during static initialisation. */
COREUOBJECT_API uint8 GRegisterNative(int32 NativeBytecodeIndex, const FNativeFuncPtr& Func);
