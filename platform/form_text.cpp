// SPDX-License-Identifier: MIT
// Reader of the designer-style text of form resources into a tree of objects.

#include "platform/form_text.h"

#include "platform/code_page.h"

#include <QString>

#include <charconv>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

// Form resources are a few kilobytes; the bound keeps a damaged one from costing much.
constexpr std::size_t MaxResourceSize = 1 << 20;
// Real forms nest a handful of levels (form, panel, control); deeper means damage.
constexpr std::size_t MaxDepth = 32;
// 2^31, the magnitude of the lowest 32-bit integer; the highest positive one is one less.
constexpr std::uint64_t kInt32Magnitude = std::uint64_t{1} << 31;

// These tests know ASCII only, so no byte of a Cyrillic letter in UTF-8 passes: such letters can
// stand in quoted strings but not in names.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

// Reads the text straight into the tree, one character at a time: each token is read where the
// grammar expects it, and Next() says how the next one starts.
class Reader {
public:
    Reader(std::string_view resourceName, std::string_view text)
        : resourceName_(resourceName), text_(text) {}

    TFormObject Read() {
        Next();
        if (!TakeKeyword("object")) {
            Unexpected("ожидалось \"object\"");
        }
        TFormObject root = ReadObject(1);
        // Only blanks may follow the root's "end"; a second root object is an error.
        if (Next() != '\0') {
            Fail("лишние символы после конца формы");
        }
        return root;
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }
    // Giving '\0' at the end lets the scanning loops stop without a bounds check of their own. A
    // NUL byte in the text looks the same, so where the difference matters AtEnd() decides.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    [[noreturn]] void Fail(std::string_view what) const {
        throw FormReadError(resourceName_, line_, what);
    }

    [[noreturn]] void Unexpected(std::string_view expected) const {
        // At the end of the text the missing token matters less than the cut, so the caller's
        // wording is replaced.
        Fail(AtEnd() ? "неожиданный конец файла" : expected);
    }

    // Skips the blanks before the next token and gives its first character, '\0' at the end.
    char Next() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            // Lines are counted here and nowhere else, so no other method may step over a line
            // break. "\r\n" counts once, as '\r' is a plain blank.
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                break;
            }
            ++pos_;
        }
        const char c = Peek();
        // A NUL byte in the text is refused here, so '\0' from Next() always means the end.
        if (!AtEnd() && !IsIdentifierChar(c) &&
            std::string_view("-$'#=:[](),+").find(c) == std::string_view::npos) {
            Fail("недопустимый символ");
        }
        return c;
    }

    // True, past it, when the next token is the keyword `word`, not a longer name.
    bool TakeKeyword(std::string_view word) {
        const std::size_t after = pos_ + word.size();
        // With the word "end", "end" followed by a blank matches, while "endless" and "end.x" do
        // not and are left to be read as property names. On a mismatch the position stays put, so
        // another reading can be tried.
        if (text_.substr(pos_, word.size()) != word ||
            (after < text_.size() && (IsIdentifierChar(text_[after]) || text_[after] == '.'))) {
            return false;
        }
        pos_ = after;
        return true;
    }

    void Expect(char symbol) {
        if (Next() != symbol) {
            Unexpected(std::string("ожидалось \"") + symbol + '"');
        }
        ++pos_;
    }

    // The bound on nesting keeps a damaged resource from exhausting the call stack.
    TFormObject ReadObject(std::size_t depth) {
        if (depth > MaxDepth) {
            Fail("слишком глубокая вложенность");
        }
        TFormObject object;
        // Taken before the name is read, while line_ is still that of the "object" keyword, even
        // if the name stands on a later line.
        object.line = line_;
        object.name = ReadPlainName("ожидалось имя объекта");
        Expect(':');
        object.className = ReadPlainName("ожидалось имя класса");
        for (;;) {
            const char c = Next();
            // Keywords are tried before names, since both begin with a letter; the other order
            // would read "end" as a property and then miss its '='.
            if (TakeKeyword("end")) {
                return object;
            }
            if (TakeKeyword("object")) {
                // The root has depth 1, so 32 levels are read and the 33rd fails.
                object.children.push_back(ReadObject(depth + 1));
            } else if (IsIdentifierStart(c)) {
                object.properties.push_back(ReadProperty());
            } else {
                Unexpected("ожидалось \"end\"");
            }
        }
    }

    TFormProperty ReadProperty() {
        TFormProperty property;
        property.line = line_;
        property.name = ReadIdentifier();
        Expect('=');
        property.value = ReadValue();
        return property;
    }

    // The first character alone settles the kind. True and False come out as identifiers; only the
    // typed getters give them a meaning.
    TFormValue ReadValue() {
        TFormValue value;
        const char c = Next();
        if (IsIdentifierStart(c)) {
            value.kind = TFormValue::Kind::Identifier;
            value.text = ReadIdentifier();
        } else if (IsDigit(c) || c == '-' || c == '$') {
            value.kind = TFormValue::Kind::Integer;
            value.integer = ReadInteger();
        } else if (c == '\'' || c == '#') {
            value.kind = TFormValue::Kind::String;
            value.text = ReadString();
        } else if (c == '[') {
            value.kind = TFormValue::Kind::Set;
            value.items = ReadSet();
        } else if (c == '(') {
            value.kind = TFormValue::Kind::StringList;
            value.items = ReadStringList();
        } else {
            Unexpected("недопустимое значение");
        }
        return value;
    }

    std::string ReadPlainName(std::string_view expected) {
        if (!IsIdentifierStart(Next())) {
            Unexpected(expected);
        }
        std::string name = ReadIdentifier();
        // ReadIdentifier accepts dots, which property names such as "Font.Height" need; names of
        // objects, classes and set members must have none.
        if (name.find('.') != std::string::npos) {
            Fail(expected);
        }
        return name;
    }

    std::string ReadIdentifier() {
        const std::size_t start = pos_;
        for (;;) {
            while (IsIdentifierChar(Peek())) {
                ++pos_;
            }
            if (Peek() != '.') {
                break;
            }
            ++pos_;
            // Each dot needs a name right after it, so "Font." and "Font..Height" fail.
            if (!IsIdentifierStart(Peek())) {
                Fail("недопустимое имя");
            }
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Takes an optional '-', then an optional '$' for hexadecimal: "-$10" gives -16. A letter
    // straight after the digits, as in "12ab", is an error rather than the start of another token.
    std::int64_t ReadInteger() {
        const bool negative = Peek() == '-';
        if (negative) {
            ++pos_;
        }
        const bool hex = Peek() == '$';
        if (hex) {
            ++pos_;
        }
        std::uint64_t magnitude = 0;
        if (!ReadDigits(magnitude, hex ? 16 : 10) || IsIdentifierChar(Peek())) {
            Fail("недопустимое число");
        }
        // -2147483648 passes and 2147483648 does not. "$FFFFFFFF" is 4294967295 and fails too:
        // hexadecimal is not wrapped round to -1.
        if (magnitude > (negative ? kInt32Magnitude : kInt32Magnitude - 1)) {
            Fail("число вне диапазона");
        }
        return negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }

    // Quoted runs and #NNN codes written side by side make one string, and "+" joins strings.
    std::string ReadString() {
        std::string text;
        for (;;) {
            if (Peek() == '\'') {
                ReadQuoted(text);
            } else if (Peek() == '#') {
                // Peek() comes before Next() in this chain so that only pieces that touch are
                // joined: 'a'#13'b' is one string, while 'a' 'b' ends after the first. Next() then
                // skips blanks and line breaks, so a "+" may stand on the following line.
                ReadCharCode(text);
            } else if (Next() == '+') {
                ++pos_;
                if (const char c = Next(); c != '\'' && c != '#') {
                    Unexpected("ожидалась строка после \"+\"");
                }
            } else {
                return text;
            }
        }
    }

    void ReadQuoted(std::string& out) {
        ++pos_;
        for (;;) {
            const char c = Peek();
            // A string cannot run over a line end, which also keeps the line count right.
            if (AtEnd() || c == '\n' || c == '\r') {
                Fail("незакрытая строка");
            }
            ++pos_;
            if (c == '\'') {
                // A doubled quote stands for one: for 'It''s' the first inner quote is followed by
                // another, so one is skipped and one appended, giving It's.
                if (Peek() != '\'') {
                    return;
                }
                // The cast matters where char is signed: the bytes of UTF-8 letters would be
                // negative there and fail as control characters.
                ++pos_;
            } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                Fail("недопустимый символ");
            }
            out += c;
        }
    }

    void ReadCharCode(std::string& out) {
        ++pos_;
        std::uint32_t code = 0;
        // The code is a Unicode code point, not a code page 1251 byte: #1055 appends the two UTF-8
        // bytes of "П". Zero, surrogates and values above the Unicode range are refused.
        if (!ReadDigits(code, 10) || IsIdentifierChar(Peek()) || code == 0 ||
            code > QChar::LastValidCodePoint || QChar::isSurrogate(code)) {
            Fail("недопустимый код символа");
        }
        const auto character = static_cast<char32_t>(code);
        out += QString::fromUcs4(&character, 1).toStdString();
    }

    // Reads the digits here into `value`, the largest it holds when they say more, so that any
    // number of digits stays safe; false when there are none.
    template <class Unsigned> bool ReadDigits(Unsigned& value, int base) {
        const char* first = text_.data() + pos_;
        const auto [last, error] = std::from_chars(first, text_.data() + text_.size(), value, base);
        // On overflow from_chars leaves the value alone but still moves past all the digits. The
        // maximum put in its place then fails the callers' range checks.
        if (error == std::errc::result_out_of_range) {
            value = std::numeric_limits<Unsigned>::max();
        }
        pos_ += static_cast<std::size_t>(last - first);
        return last != first;
    }

    std::vector<std::string> ReadSet() {
        std::vector<std::string> items;
        ++pos_;
        for (char c = Next(); c != ']'; c = Next()) {
            // A comma is required before each member but the first, and a member after each comma:
            // "[]" is an empty set, "[a,]" an error.
            if (!items.empty()) {
                if (c != ',') {
                    Unexpected("ожидалось \"]\"");
                }
                ++pos_;
            }
            items.push_back(ReadPlainName("ожидался элемент множества"));
        }
        ++pos_;
        return items;
    }

    std::vector<std::string> ReadStringList() {
        std::vector<std::string> items;
        ++pos_;
        for (char c = Next(); c != ')'; c = Next()) {
            if (c != '\'' && c != '#') {
                Unexpected("ожидалось \")\"");
            }
            // Items have no separator but blanks: 'a' 'b' gives two, 'a' + 'b' one.
            items.push_back(ReadString());
        }
        ++pos_;
        return items;
    }

    std::string_view resourceName_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

// Returns the error without throwing it; the caller throws.
EReadError FormReadError(std::string_view resourceName, int line, std::string_view what) {
    return EReadError(std::string(resourceName) + ", строка " + std::to_string(line) + ": " +
                      std::string(what));
}

TFormObject ParseFormText(std::string_view resourceName, std::string_view bytes) {
    if (bytes.size() > MaxResourceSize) {
        throw FormReadError(resourceName, 1, "слишком большой ресурс");
    }
    const TCp1251Text text = DecodeCp1251(bytes);
    if (text.undefinedByteLine > 0) {
        throw FormReadError(resourceName, text.undefinedByteLine, "недопустимый символ 0x98");
    }
    // The reader only views the decoded text, which lives until this function returns; the tree
    // copies what it keeps. Decoding first is harmless to the grammar, as bytes of multi-byte
    // UTF-8 characters never equal an ASCII sign.
    return Reader(resourceName, text.utf8).Read();
}
