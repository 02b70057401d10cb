// Texts at the connector boundary: the engine's UTF-16 on one side, the connector's UTF-8 on the other.

#pragma once

#include "CoreMinimal.h"

#include <string>

namespace MySQLText
{
	/** The UTF-8 form of Text, by the engine's conversion; the text ends at its first NUL. */
	std::string ToUtf8(const FString& Text);

	/** The engine string of connector text: its bytes up to the first zero byte, read as UTF-8. */
	FString FromUtf8(const std::string& Text);

	/** Appends to Out what FromUtf8 gives for Text, converted in place rather than through a string of its own. */
	void AppendFromUtf8(TArray<TCHAR>& Out, const std::string& Text);
}
