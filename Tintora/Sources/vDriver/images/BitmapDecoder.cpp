#include "Tintora/Sources/vDriver/images/BitmapDecoder.h"

#include <array>

#include "platform/base/BigEndian.h"

namespace Tintora {

namespace {

// The output is written in units of two bytes. Main commands copy or repeat units, or open a run of short commands
// that each make a unit from what came before.
class Decoder {
public:
    Decoder(ByteSpan source, MutableByteSpan destination, BitmapCoding coding)
        : mInput(source), mOutput(destination), mUsesTable(coding == BitmapCoding::kTable) {}

    bool Run() {
        while (mPosition < mOutput.size() && mInput.Remaining() > 0 && !mReachedOutside) {
            const int command = Next();
            if (command == kEnd) break;
            MainCommand(command);
        }
        return mInput.Ok() && !mReachedOutside;
    }

private:
    static constexpr int kEnd = 0x00;
    static constexpr int kLoadTable = 0x01;
    static constexpr int kRepeatUnit = 0x40;
    static constexpr int kRepeatPair = 0x80;
    static constexpr int kRepeatEarlierPair = 0xA0;
    static constexpr int kShortCommands = 0xC0;

    // Where one byte of a unit comes from.
    enum class Rule {
        kSame,     // The same byte of the unit before.
        kLiteral,  // The input.
        kUp,       // The byte before plus a nibble, or an entry of the table's first half.
        kDown      // The byte before less a nibble, or an entry of the table's second half.
    };

    int Next() { return mInput.U8(); }

    // Bytes not written yet read as zero.
    int Back(std::size_t distance) {
        if (distance > mPosition) mReachedOutside = true;
        if (distance == 0 || distance > mPosition || mPosition - distance >= mOutput.size()) return 0;
        return mOutput[mPosition - distance];
    }

    void Put(int value) {
        if (mPosition < mOutput.size()) mOutput[mPosition] = static_cast<std::uint8_t>(value);
        ++mPosition;
    }

    void MainCommand(int command) {
        if (command == kLoadTable && mUsesTable) {
            mTableHoldsDeltas = Next() != 0;
            for (int& entry : mTable) entry = Next();
        } else if (command < kRepeatUnit) {
            for (int i = 0; i < 2 * command; ++i) Put(Next());
        } else if (command < kRepeatPair) {
            Repeat(2, 2, command - kRepeatUnit);
        } else if (command < kRepeatEarlierPair) {
            Repeat(4, 4, command - kRepeatPair);
        } else if (command < kShortCommands) {
            Repeat(2 * Next(), 4, command - kRepeatEarlierPair);
        } else {
            for (int i = kShortCommands; i < command; ++i) ShortCommand(Next());
        }
    }

    void Repeat(int distance, int length, int times) {
        if (times == 0) return;
        std::array<int, 4> bytes{};
        for (int i = 0; i < length; ++i) bytes[i] = Back(std::max(distance - i, 0));
        for (int i = 0; i < length * times; ++i) Put(bytes[i % length]);
    }

    void Copy(int distance, int length) {
        for (int i = 0; i < length; ++i) Put(Back(distance));
        if (length % 2) Put(Next());
    }

    void Byte(Rule rule, int nibble) {
        if (rule == Rule::kSame) return Put(Back(2));
        if (rule == Rule::kLiteral) return Put(Next());
        if (!mUsesTable) return Put(Back(2) + (rule == Rule::kUp ? nibble : -nibble));
        const int entry = mTable[rule == Rule::kUp ? nibble : 16 + nibble];
        Put(mTableHoldsDeltas ? Back(2) + entry : entry);
    }

    void Unit(Rule first, Rule second, int nibble) {
        Byte(first, nibble);
        Byte(second, nibble);
    }

    // Both nibbles come from the next input byte; bits 1 and 0 of `downs` choose the rules.
    void NibbleUnit(int downs) {
        const int nibbles = Next();
        Byte(downs & 2 ? Rule::kDown : Rule::kUp, nibbles >> 4);
        Byte(downs & 1 ? Rule::kDown : Rule::kUp, nibbles & 15);
    }

    void EarlierByteOrLiteral(int distance) { Put(distance == 0 ? Next() : Back(distance)); }

    void ShortCommand(int command) {
        const int n = command & 15;
        switch (command >> 4) {
            case 0x0:
                return Copy(2 * n, 2);
            case 0x1:
                Put(Back(2));
                return EarlierByteOrLiteral(n);
            case 0x2:
                return Unit(Rule::kSame, Rule::kUp, n);
            case 0x3:
                return Unit(Rule::kSame, Rule::kDown, n);
            case 0x4:
                EarlierByteOrLiteral(n);
                return Put(Back(2));
            case 0x5:
                EarlierByteOrLiteral(n < 8 ? n : 0);
                return Put(n < 8 ? Next() : Back(n - 8));
            case 0x6:
                return Unit(Rule::kLiteral, Rule::kUp, n);
            case 0x7:
                return Unit(Rule::kLiteral, Rule::kDown, n);
            case 0x8:
                return Unit(Rule::kUp, Rule::kSame, n);
            case 0x9:
                return Unit(Rule::kUp, Rule::kLiteral, n);
            case 0xC:
                return Unit(Rule::kDown, Rule::kSame, n);
            case 0xD:
                return Unit(Rule::kDown, Rule::kLiteral, n);
            default:
                return NibblesOrCopy(command);
        }
    }

    // The groups 0xA, 0xB, 0xE and 0xF each start with four codes for a unit from two nibbles, and go on with three
    // lengths of copy, four codes to a length. The table coding gives the last twenty codes other meanings.
    void NibblesOrCopy(int command) {
        constexpr int kFirstTableCode = 0xEC;
        constexpr int kTwoUnitsUp = 0xED;
        constexpr int kOneUnitDown = 0xF0;
        constexpr int kLongCopy = 0xFC;

        if (mUsesTable && (command == kTwoUnitsUp || command > kOneUnitDown)) {
            const int downs = command == kTwoUnitsUp ? 0 : command & 15;
            NibbleUnit(downs >> 2);
            return NibbleUnit(downs);
        }
        if (mUsesTable ? command >= kFirstTableCode && command < kOneUnitDown : command >= kLongCopy) {
            const int word = mInput.U16();
            return Copy(word & 0x3FF, (word >> 10) + 3);
        }
        const int group = (command >> 5 & 2) | (command >> 4 & 1);
        const int kind = command >> 2 & 3;
        if (kind == 0) return NibbleUnit(group);
        Copy((command & 3) << 8 | Next(), 3 * group + kind + 2);
    }

    platform::BigEndianReader mInput;
    MutableByteSpan mOutput;
    std::size_t mPosition = 0;
    bool mUsesTable = false;
    bool mTableHoldsDeltas = false;
    bool mReachedOutside = false;
    std::array<int, 32> mTable{};
};

}  // namespace

bool DecodeBitmapData(ByteSpan source, MutableByteSpan destination, BitmapCoding coding) {
    return Decoder(source, destination, coding).Run();
}

}  // namespace Tintora
