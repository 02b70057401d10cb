/*
 * Writes a parsed type back as C++ text, recursing into template arguments: a TArray of UFoo
 * pointers gives "TArray<UFoo*>".
 */
#include "ReflectionModel.h"

std::string FCppType::Spell(bool bKeepPointeeConst) const
{
	std::string Text = (bConst && bPointer && bKeepPointeeConst) ? "const " + Name : Name;
	if (!TemplateArguments.empty())
	{
		Text += "<";
		for (size_t Index = 0; Index < TemplateArguments.size(); ++Index)
		{
			Text += (Index > 0 ? ", " : "") + TemplateArguments[Index].Spell(bKeepPointeeConst);
		}
		Text += ">";
	}
	return bPointer ? Text + "*" : Text;
}
