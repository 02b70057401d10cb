// Types the game framework shares.
#pragma once

#include "CoreMinimal.h"

/** Why an actor's play ends. */
namespace EEndPlayReason
{
	enum Type
	{
		/** The actor was destroyed explicitly. */
		Destroyed,
		/** The world the actor is in is being replaced by another one. */
		LevelTransition,
		/** Play in the editor ended. */
		EndPlayInEditor,
		/** The actor's level left the world. */
		RemovedFromWorld,
		/** The program is quitting. */
		Quit,
	};
}
