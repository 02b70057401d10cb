#include "GameFramework/Actor.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"

AActor::AActor()
	: AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, InputComponent(nullptr)
{
	PrimaryActorTick.Target = this;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

void AActor::DispatchBeginPlay()
{
	if (!bActorHasBegunPlay && !bActorIsBeingDestroyed)
	{
		BeginPlay();
	}
}

void AActor::BeginPlay()
{
	// A tick function turned on before play began stays on.
	PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled || PrimaryActorTick.IsTickFunctionEnabled());
	bActorHasBegunPlay = true;
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
	// Native classes do their work in their own Tick; only content has a tick event to run.
	if (!GetClass()->IsNative())
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::EndPlay(const EEndPlayReason::Type /*EndPlayReason*/)
{
	bActorHasBegunPlay = false;
	PrimaryActorTick.SetTickFunctionEnable(false);
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

UWorld* AActor::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	return World && World->DestroyActor(this);
}
