/*
 * Turns integers, floats and booleans into text and joins two texts, each function a stateless
 * one-step wrapper that returns a new FString.
 */
#include "Kismet/KismetStringLibrary.h"

FString UKismetStringLibrary::Conv_IntToString(int32 InInt)
{
	return FString::FromInt(InInt);
}

FString UKismetStringLibrary::Conv_FloatToString(float InFloat)
{
	return FString::SanitizeFloat(InFloat);
}

FString UKismetStringLibrary::Conv_BoolToString(bool InBool)
{
	return InBool ? TEXT("true") : TEXT("false");
}

FString UKismetStringLibrary::Concat_StrStr(const FString& A, const FString& B)
{
	return A + B;
}
