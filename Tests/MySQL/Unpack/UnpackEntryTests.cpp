// The unpack functions' entries as graphs and the engine reach them, and the field setter on its own.

#include "UnpackTestValues.h"

#include "CustomStructValue.h"
#include "KismetCompiler.h"
#include "TestPackages.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLRowUnpacker.h"
#include "UnpackFixtureStructs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

/** A property class derived from the 32-bit integer one, as an engine extension might add. */
class UUnpackTestIntProperty : public UIntProperty
{
	DECLARE_INTRINSIC_CLASS(UUnpackTestIntProperty, UIntProperty, 0)
};
IMPLEMENT_CORE_INTRINSIC_CLASS(UUnpackTestIntProperty)

namespace
{
	using namespace UnpackTestValues;
	typedef FGraphFunctionBuilder G;

	class UnpackEntryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreateRootedTestPackage(TEXT("UnpackEntryTest"));
			UClass* Library = UMySQLHelperFunctionLib::StaticClass();
			UnpackStruct = Library->FindFunctionByName(TEXT("UnpackMySQLDataToBPStruct"));
			UnpackArray = Library->FindFunctionByName(TEXT("UnpackMySQLDataToBPStructArray"));
			ASSERT_NE(UnpackStruct, nullptr);
			ASSERT_NE(UnpackArray, nullptr);
		}

		template<typename T>
		static T& ValueOf(UProperty* Variable, void* Container)
		{
			return *Variable->ContainerPtrToValuePtr<T>(Container);
		}

		UPackage* Package = nullptr;
		UFunction* UnpackStruct = nullptr;
		UFunction* UnpackArray = nullptr;
	};

	TEST_F(UnpackEntryTest, GraphLocalsPassedByReferenceReceiveTheValues)
	{
		FBlueprintClassBuilder ClassBuilder(Package, TEXT("LocalsHost"), UObject::StaticClass());
		const FPinType PairType = FPinType::Struct(FUnpackPair::StaticStruct());
		UProperty* PairOut = ClassBuilder.AddVariable(TEXT("PairOut"), PairType);
		UProperty* RowsOut = ClassBuilder.AddVariable(TEXT("RowsOut"), FPinType::Array(PairType));
		UProperty* bPairUnpacked = ClassBuilder.AddVariable(TEXT("bPairUnpacked"), FPinType::Bool());
		UProperty* bRowsUnpacked = ClassBuilder.AddVariable(TEXT("bRowsUnpacked"), FPinType::Bool());

		// The locals start from the members, are unpacked into, and are copied back for the test to see.
		G Graph(ClassBuilder.GetClass(), TEXT("UnpackIntoLocals"));
		UProperty* PairLocal = Graph.AddLocal(TEXT("PairLocal"), PairType);
		UProperty* RowsLocal = Graph.AddLocal(TEXT("RowsLocal"), FPinType::Array(PairType));
		Graph.Let(G::Local(PairLocal), G::Member(PairOut));
		Graph.Let(G::Local(RowsLocal), G::Member(RowsOut));
		Graph.Let(G::Member(bPairUnpacked), G::Call(UnpackStruct, {G::String(TEXT("7/@red/@")), G::Local(PairLocal)}));
		Graph.Let(G::Member(bRowsUnpacked), G::Call(UnpackArray, {G::String(TEXT("1/@a/@2/@b/@")), G::Local(RowsLocal)}));
		Graph.Let(G::Member(PairOut), G::Local(PairLocal));
		Graph.Let(G::Member(RowsOut), G::Local(RowsLocal));
		UFunction* Function = Graph.Finish();
		UClass* Class = ClassBuilder.Finish();
		UObject* Host = NewObject<UObject>(Package, Class, TEXT("Host"));
		PrefillVariable(PairOut, Host);
		PrefillVariable(RowsOut, Host);

		Host->ProcessEvent(Function, nullptr);

		EXPECT_TRUE(ValueOf<bool>(bPairUnpacked, Host));
		EXPECT_EQ(DescribeVariable(PairOut, Host), R"(Id=7 Name="red")");
		EXPECT_TRUE(ValueOf<bool>(bRowsUnpacked, Host));
		EXPECT_EQ(DescribeVariable(RowsOut, Host), R"([Id=99 Name="old"][Id=1 Name="a"][Id=2 Name="b"])");
	}

	TEST_F(UnpackEntryTest, ArgumentsThatAreNoStructuresAnswerFalseAndTheGraphGoesOn)
	{
		FBlueprintClassBuilder ClassBuilder(Package, TEXT("WrongKindsHost"), UObject::StaticClass());
		UProperty* Count = ClassBuilder.AddVariable(TEXT("Count"), FPinType::Int());
		UProperty* Numbers = ClassBuilder.AddVariable(TEXT("Numbers"), FPinType::Array(FPinType::Int()));
		UProperty* bCountUnpacked = ClassBuilder.AddVariable(TEXT("bCountUnpacked"), FPinType::Bool());
		UProperty* bNumbersUnpacked = ClassBuilder.AddVariable(TEXT("bNumbersUnpacked"), FPinType::Bool());
		UProperty* bReachedEnd = ClassBuilder.AddVariable(TEXT("bReachedEnd"), FPinType::Bool());

		G Graph(ClassBuilder.GetClass(), TEXT("UnpackIntoWrongKinds"));
		Graph.Let(G::Member(bCountUnpacked), G::Call(UnpackStruct, {G::String(TEXT("7/@")), G::Member(Count)}));
		Graph.Let(G::Member(bNumbersUnpacked), G::Call(UnpackArray, {G::String(TEXT("7/@")), G::Member(Numbers)}));
		Graph.Let(G::Member(bReachedEnd), G::Bool(true));
		UFunction* Function = Graph.Finish();
		UClass* Class = ClassBuilder.Finish();
		UObject* Host = NewObject<UObject>(Package, Class, TEXT("Host"));
		ValueOf<int32>(Count, Host) = 5;
		ValueOf<TArray<int32>>(Numbers, Host).Add(5);
		ValueOf<bool>(bCountUnpacked, Host) = true;
		ValueOf<bool>(bNumbersUnpacked, Host) = true;

		Host->ProcessEvent(Function, nullptr);

		EXPECT_FALSE(ValueOf<bool>(bCountUnpacked, Host));
		EXPECT_FALSE(ValueOf<bool>(bNumbersUnpacked, Host));
		EXPECT_TRUE(ValueOf<bool>(bReachedEnd, Host));
		EXPECT_EQ(ValueOf<int32>(Count, Host), 5);
		ASSERT_EQ(ValueOf<TArray<int32>>(Numbers, Host).Num(), 1);
		EXPECT_EQ(ValueOf<TArray<int32>>(Numbers, Host)[0], 5);
	}

	TEST_F(UnpackEntryTest, PreparedParameterBlocksCarryNoStructureTypeAndAnswerFalse)
	{
		UObject* Library = UMySQLHelperFunctionLib::StaticClass()->GetDefaultObject();

		// Read as the declared placeholder, which has no fields, this row would answer true.
		FFunctionParameterBlock StructParms(UnpackStruct);
		StructParms.Get<FString>(TEXT("StrRst")) = TEXT("7/@red/@");
		StructParms.Get<bool>(TEXT("ReturnValue")) = true;
		Library->ProcessEvent(UnpackStruct, StructParms.GetData());
		EXPECT_FALSE(StructParms.Get<bool>(TEXT("ReturnValue")));

		FFunctionParameterBlock ArrayParms(UnpackArray);
		ArrayParms.Get<FString>(TEXT("StrRst")) = TEXT("7/@red/@");
		ArrayParms.Get<TArray<FCustomStructValue>>(TEXT("ValueArray")).AddDefaulted(1);
		ArrayParms.Get<bool>(TEXT("ReturnValue")) = true;
		Library->ProcessEvent(UnpackArray, ArrayParms.GetData());
		EXPECT_FALSE(ArrayParms.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(ArrayParms.Get<TArray<FCustomStructValue>>(TEXT("ValueArray")).Num(), 1);
	}

	TEST_F(UnpackEntryTest, NothingIsWrittenWithoutTextFieldOrStorage)
	{
		int32 Value = 99;
		const UProperty* Id = FindObjectChecked<UProperty>(FUnpackPair::StaticStruct(), TEXT("Id"));
		EXPECT_FALSE(MySQLRowUnpacker::SetPropertyFromText(TEXT(""), Id, &Value));
		EXPECT_FALSE(MySQLRowUnpacker::SetPropertyFromText(TEXT("5"), nullptr, &Value));
		EXPECT_FALSE(MySQLRowUnpacker::SetPropertyFromText(TEXT("5"), Id, nullptr));
		EXPECT_EQ(Value, 99);

		FUnpackPair Pair;
		Pair.Id = 99;
		EXPECT_FALSE(MySQLRowUnpacker::UnpackRowToStruct(TEXT("5/@x/@"), nullptr, &Pair));
		EXPECT_FALSE(MySQLRowUnpacker::UnpackRowToStruct(TEXT("5/@x/@"), FUnpackPair::StaticStruct(), nullptr));
		EXPECT_EQ(Pair.Id, 99);
		EXPECT_TRUE(Pair.Name.IsEmpty());
	}

	TEST_F(UnpackEntryTest, FieldsOfOtherKindsAreLeftAsTheyWere)
	{
		UScriptStruct* Others = FUserStructBuilder(Package, TEXT("OtherKinds"))
			.AddField(TEXT("Flag"), FPinType::Bool())
			.AddField(TEXT("Byte"), FPinType::Of(FPinType::EKind::Byte))
			.AddField(TEXT("Name"), FPinType::Of(FPinType::EKind::Name))
			.AddField(TEXT("Text"), FPinType::Of(FPinType::EKind::Text))
			.AddField(TEXT("Object"), FPinType::Object(UObject::StaticClass()))
			.AddField(TEXT("Class"), FPinType::Class(UObject::StaticClass()))
			.AddField(TEXT("Nested"), FPinType::Struct(FUnpackPair::StaticStruct()))
			.AddField(TEXT("Array"), FPinType::Array(FPinType::Int()))
			.AddField(TEXT("Map"), FPinType::Map(FPinType::String(), FPinType::Int()))
			.AddField(TEXT("Set"), FPinType::Set(FPinType::Int()))
			.Finish();
		std::vector<uint8> Value(Others->GetPropertiesSize());
		Others->InitializeStruct(Value.data());
		const std::vector<uint8> Before = Value;

		for (TFieldIterator<UProperty> It(Others); It; ++It)
		{
			EXPECT_FALSE(MySQLRowUnpacker::SetPropertyFromText(TEXT("1"), *It, It->ContainerPtrToValuePtr<void>(Value.data())))
				<< Utf8(It->GetName());
		}
		EXPECT_TRUE(Value == Before);
		Others->DestroyStruct(Value.data());
	}

	TEST_F(UnpackEntryTest, DerivedPropertyClassesConvertAsTheirBase)
	{
		const UProperty* Derived = NewObject<UUnpackTestIntProperty>(Package);
		int32 Value = 0;
		EXPECT_TRUE(MySQLRowUnpacker::SetPropertyFromText(TEXT("12.7"), Derived, &Value));
		EXPECT_EQ(Value, 12);
	}

	TEST_F(UnpackEntryTest, StringFieldsTakeEachTextWhateverTheyHeldBefore)
	{
		// The field's own memory is written again: shorter, longer and its own text each come out whole.
		const UProperty* StringProperty = NewObject<UStrProperty>(Package);
		FString Field;
		for (const TCHAR* Text : { TEXT("a first value of some length"), TEXT("short"), TEXT("x"), TEXT("a value longer than every one before it") })
		{
			EXPECT_TRUE(MySQLRowUnpacker::SetPropertyFromText(FString(Text), StringProperty, &Field));
			EXPECT_EQ(Utf8(Field), Utf8(Text));
		}
		EXPECT_TRUE(MySQLRowUnpacker::SetPropertyFromText(Field, StringProperty, &Field));
		EXPECT_EQ(Utf8(Field), "a value longer than every one before it");
	}

	TEST_F(UnpackEntryTest, PiecesAreThoseOfParseIntoArrayWhereverTheSeparatorsFall)
	{
		// Texts of "/", "@" and letters, long enough that separators fall at every place of
		// the eight-character blocks the search reads, and across their borders.
		constexpr int32 FieldCount = 48;
		FUserStructBuilder Builder(Package, TEXT("ManyTexts"));
		for (int32 Field = 0; Field < FieldCount; ++Field)
		{
			Builder.AddField(FName(*(FString(TEXT("Text")) + FString::FromInt(Field))), FPinType::String());
		}
		UScriptStruct* Row = Builder.Finish();
		std::vector<uint8> Value(Row->GetPropertiesSize());
		std::mt19937 Random(20261231);
		const TCHAR Alphabet[] = { TEXT('/'), TEXT('@'), TEXT('a'), TEXT('b'), TEXT('/'), TEXT('@') };
		for (int32 Index = 0; Index < 5000; ++Index)
		{
			FString Text;
			for (int32 Length = int32(Random() % 80); Length > 0; --Length)
			{
				Text.AppendChar(Alphabet[Random() % UE_ARRAY_COUNT(Alphabet)]);
			}
			TArray<FString> Expected;
			Text.ParseIntoArray(Expected, TEXT("/@"), true);
			Row->InitializeStruct(Value.data());
			EXPECT_EQ(MySQLRowUnpacker::UnpackRowToStruct(Text, Row, Value.data()), Expected.Num() >= FieldCount) << Utf8(Text);
			int32 Field = 0;
			for (TFieldIterator<UProperty> It(Row); It; ++It, ++Field)
			{
				const FString& Actual = *It->ContainerPtrToValuePtr<FString>(Value.data());
				EXPECT_EQ(Utf8(Actual), Field < Expected.Num() ? Utf8(Expected[Field]) : std::string()) << Utf8(Text) << " field " << Field;
			}
			Row->DestroyStruct(Value.data());
		}
	}

	TEST_F(UnpackEntryTest, RowTextThatIsAFieldOfTheStructureItselfIsReadWhole)
	{
		// The text field comes first, so it is replaced while later pieces are still to be read.
		UScriptStruct* Row = FUserStructBuilder(Package, TEXT("SelfRow"))
			.AddField(TEXT("Text"), FPinType::String())
			.AddField(TEXT("Number"), FPinType::Int())
			.Finish();
		std::vector<uint8> Value(Row->GetPropertiesSize());
		Row->InitializeStruct(Value.data());
		TFieldIterator<UProperty> Fields(Row);
		UProperty* TextField = *Fields;
		UProperty* NumberField = *++Fields;
		FString& Text = *TextField->ContainerPtrToValuePtr<FString>(Value.data());
		Text = TEXT("a much longer first value than fits in place/@42/@");

		EXPECT_TRUE(MySQLRowUnpacker::UnpackRowToStruct(Text, Row, Value.data()));
		EXPECT_EQ(Utf8(Text), "a much longer first value than fits in place");
		EXPECT_EQ(*NumberField->ContainerPtrToValuePtr<int32>(Value.data()), 42);
		Row->DestroyStruct(Value.data());
	}
}
