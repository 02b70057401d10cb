// The program's entry: the command line as engine strings, then the engine loop.

#include "LaunchEngineLoop.h"

int main(int ArgC, char* ArgV[])
{
	TArray<FString> Args;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		Args.Add(FString(UTF8_TO_TCHAR(ArgV[Index])));
	}
	return GuardedMain(Args);
}
