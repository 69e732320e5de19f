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
constexpr std::uint64_t kInt32Magnitude = std::uint64_t{1} << 31;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

struct Token {
    enum class Kind { Identifier, Integer, String, Symbol, EndOfText };
    Kind kind = Kind::EndOfText;
    std::string text; // Identifier, String (UTF-8), or the one character of a Symbol
    std::int64_t integer = 0;
    int line = 1;

    bool IsSymbol(char c) const { return kind == Kind::Symbol && text[0] == c; }
    bool IsKeyword(std::string_view word) const { return kind == Kind::Identifier && text == word; }
};

class Lexer {
public:
    Lexer(std::string_view resourceName, std::string_view text)
        : resourceName_(resourceName), text_(text) {}

    Token Next() {
        SkipWhitespace();
        Token token;
        token.line = line_;
        if (AtEnd()) {
            return token;
        }
        const char c = text_[pos_];
        if (IsIdentifierStart(c)) {
            ReadIdentifier(token);
        } else if (IsDigit(c) || c == '-' || c == '$') {
            ReadInteger(token);
        } else if (c == '\'' || c == '#') {
            ReadString(token);
        } else if (std::string_view("=:[](),+").find(c) != std::string_view::npos) {
            token.kind = Token::Kind::Symbol;
            token.text = c;
            ++pos_;
        } else {
            Fail("недопустимый символ");
        }
        return token;
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    [[noreturn]] void Fail(std::string_view what) const {
        throw FormReadError(resourceName_, line_, what);
    }

    void SkipWhitespace() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos_;
        }
    }

    void ReadIdentifier(Token& token) {
        token.kind = Token::Kind::Identifier;
        const std::size_t start = pos_;
        for (;;) {
            while (IsIdentifierChar(Peek())) {
                ++pos_;
            }
            if (Peek() != '.') {
                break;
            }
            ++pos_;
            if (!IsIdentifierStart(Peek())) {
                Fail("недопустимое имя");
            }
        }
        token.text = text_.substr(start, pos_ - start);
    }

    void ReadInteger(Token& token) {
        token.kind = Token::Kind::Integer;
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
        if (magnitude > (negative ? kInt32Magnitude : kInt32Magnitude - 1)) {
            Fail("число вне диапазона");
        }
        token.integer =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    }

    // Quoted runs and #NNN codes written side by side make one string.
    void ReadString(Token& token) {
        token.kind = Token::Kind::String;
        for (;;) {
            if (Peek() == '\'') {
                ReadQuoted(token.text);
            } else if (Peek() == '#') {
                ReadCharCode(token.text);
            } else {
                return;
            }
        }
    }

    void ReadQuoted(std::string& out) {
        ++pos_;
        for (;;) {
            const char c = Peek();
            if (AtEnd() || c == '\n' || c == '\r') {
                Fail("незакрытая строка");
            }
            ++pos_;
            if (c == '\'') {
                if (Peek() != '\'') {
                    return;
                }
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
        if (error == std::errc::result_out_of_range) {
            value = std::numeric_limits<Unsigned>::max();
        }
        pos_ += static_cast<std::size_t>(last - first);
        return last != first;
    }

    std::string_view resourceName_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    Parser(std::string_view resourceName, std::string_view text)
        : resourceName_(resourceName), lexer_(resourceName, text) {
        Advance();
    }

    // Nesting is kept on an explicit stack, so a damaged resource cannot exhaust the call stack.
    TFormObject Parse() {
        if (!current_.IsKeyword("object")) {
            Unexpected("ожидалось \"object\"");
        }
        std::vector<TFormObject> open;
        open.push_back(ParseObjectHeader());
        TFormObject root;
        while (!open.empty()) {
            if (current_.IsKeyword("end")) {
                Advance();
                TFormObject done = std::move(open.back());
                open.pop_back();
                if (open.empty()) {
                    root = std::move(done);
                } else {
                    open.back().children.push_back(std::move(done));
                }
            } else if (current_.IsKeyword("object")) {
                if (open.size() == MaxDepth) {
                    Fail("слишком глубокая вложенность");
                }
                open.push_back(ParseObjectHeader());
            } else if (current_.kind == Token::Kind::Identifier) {
                open.back().properties.push_back(ParseProperty());
            } else {
                Unexpected("ожидалось \"end\"");
            }
        }
        if (current_.kind != Token::Kind::EndOfText) {
            Fail("лишние символы после конца формы");
        }
        return root;
    }

private:
    void Advance() { current_ = lexer_.Next(); }

    [[noreturn]] void Fail(std::string_view what) const {
        throw FormReadError(resourceName_, current_.line, what);
    }

    [[noreturn]] void Unexpected(std::string_view expected) const {
        Fail(current_.kind == Token::Kind::EndOfText ? "неожиданный конец файла" : expected);
    }

    std::string ExpectPlainName(std::string_view expected) {
        if (current_.kind != Token::Kind::Identifier ||
            current_.text.find('.') != std::string::npos) {
            Unexpected(expected);
        }
        std::string name = std::move(current_.text);
        Advance();
        return name;
    }

    void ExpectSymbol(char symbol) {
        if (!current_.IsSymbol(symbol)) {
            Unexpected(std::string("ожидалось \"") + symbol + '"');
        }
        Advance();
    }

    TFormObject ParseObjectHeader() {
        TFormObject object;
        object.line = current_.line;
        Advance();
        object.name = ExpectPlainName("ожидалось имя объекта");
        ExpectSymbol(':');
        object.className = ExpectPlainName("ожидалось имя класса");
        return object;
    }

    TFormProperty ParseProperty() {
        TFormProperty property;
        property.line = current_.line;
        property.name = std::move(current_.text);
        Advance();
        ExpectSymbol('=');
        property.value = ParseValue();
        return property;
    }

    TFormValue ParseValue() {
        TFormValue value;
        if (current_.kind == Token::Kind::Integer) {
            value.kind = TFormValue::Kind::Integer;
            value.integer = current_.integer;
            Advance();
        } else if (current_.kind == Token::Kind::Identifier) {
            value.kind = TFormValue::Kind::Identifier;
            value.text = std::move(current_.text);
            Advance();
        } else if (current_.kind == Token::Kind::String) {
            value.kind = TFormValue::Kind::String;
            value.text = ParseString();
        } else if (current_.IsSymbol('[')) {
            value.kind = TFormValue::Kind::Set;
            value.items = ParseSet();
        } else if (current_.IsSymbol('(')) {
            value.kind = TFormValue::Kind::StringList;
            value.items = ParseStringList();
        } else {
            Unexpected("недопустимое значение");
        }
        return value;
    }

    std::string ParseString() {
        std::string text = std::move(current_.text);
        Advance();
        while (current_.IsSymbol('+')) {
            Advance();
            if (current_.kind != Token::Kind::String) {
                Unexpected("ожидалась строка после \"+\"");
            }
            text += current_.text;
            Advance();
        }
        return text;
    }

    std::vector<std::string> ParseSet() {
        std::vector<std::string> items;
        Advance();
        if (current_.IsSymbol(']')) {
            Advance();
            return items;
        }
        for (;;) {
            items.push_back(ExpectPlainName("ожидался элемент множества"));
            if (current_.IsSymbol(']')) {
                Advance();
                return items;
            }
            if (!current_.IsSymbol(',')) {
                Unexpected("ожидалось \"]\"");
            }
            Advance();
        }
    }

    std::vector<std::string> ParseStringList() {
        std::vector<std::string> items;
        Advance();
        while (!current_.IsSymbol(')')) {
            if (current_.kind != Token::Kind::String) {
                Unexpected("ожидалось \")\"");
            }
            items.push_back(ParseString());
        }
        Advance();
        return items;
    }

    std::string_view resourceName_;
    Lexer lexer_;
    Token current_;
};

} // namespace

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
    return Parser(resourceName, text.utf8).Parse();
}
