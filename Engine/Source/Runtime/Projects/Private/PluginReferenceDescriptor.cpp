/*
 * Builds a plugin reference that counts as required unless bOptional is set afterwards.
 */
#include "PluginReferenceDescriptor.h"

FPluginReferenceDescriptor::FPluginReferenceDescriptor(const FString& InName, bool bInEnabled)
	: Name(InName)
	, bEnabled(bInEnabled)
	, bOptional(false)
{
}
