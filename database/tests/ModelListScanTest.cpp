// The sources keep no list of controller type numbers beside the table of models: no local constant
// of a type number, no case list or chain of comparisons of types, no typed plug-in name. The scan
// reads the program's sources (not the tests, test support, simulators, benches or fuzzers) with
// the table's own names, numbers and plug-ins as the list; a model's own plug-in folder may name
// its own type.
#include "BuildingManagers.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "RemoteIOSlots.h"
#include "TestSupport.h"
#include "VN36A.h"
#include "VN36C.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The unit the scans work on. A string's text excludes its quotes but keeps its backslashes, and
// line is where the token starts, counted from 1, for use in the report.
struct Token {
    enum Kind { Identifier, Number, String, Char, Punct } kind;
    std::string text;
    int line;
};

// The file's tokens; comments dropped, preprocessor lines kept as tokens ("#define" one of them).
std::vector<Token> Tokens(const std::string& s)
{
    // One pass over the text: each branch moves i past what it consumed. Because comments never
    // become tokens, a type number or name mentioned in one cannot cause a hit.
    std::vector<Token> out;
    int line = 1;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            // Stops at the newline and not behind it, so that the branch for newlines still counts
            // the line.
            i = s.find('\n', i);
            if (i == std::string::npos)
                i = s.size();
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            // Newlines inside a block comment are counted here because the jump to stop passes
            // over them; an unclosed comment runs to the end of the text.
            for (std::size_t j = i; j < stop; ++j)
                line += s[j] == '\n';
            i = stop;
        } else if (c == '"' || c == '\'') {
            std::string text;
            std::size_t j = i + 1;
            for (; j < s.size() && s[j] != c && s[j] != '\n'; ++j) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. Both characters are kept: the source text a\"b stays a\"b in the
                // token.
                if (s[j] == '\\' && j + 1 < s.size())
                    text += s[j++];
                text += s[j];
            }
            out.push_back({c == '"' ? Token::String : Token::Char, text, line});
            i = j + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#') {
            std::size_t j = i + 1;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_'))
                ++j;
            if (j < s.size() && s[j] == '"' && s[j - 1] == 'R') {
                // A raw string: R"delimiter( ... )delimiter".
                const std::size_t open = s.find('(', j);
                // Here j is at the opening quote. For R"sql(text)sql" the delimiter between it and
                // the bracket is sql, so the search is for )sql" and a plain )" inside the text
                // does not end the string. The prefix yields no token of its own.
                const std::string close = ")" + s.substr(j + 1, open - j - 1) + "\"";
                const std::size_t end = s.find(close, open);
                const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
                out.push_back({Token::String, s.substr(open + 1, end - open - 1), line});
                for (std::size_t k = j; k < stop; ++k)
                    line += s[k] == '\n';
                i = stop;
                continue;
            }
            out.push_back({Token::Identifier, s.substr(i, j - i), line});
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Takes letters, dots and digit separators too, so 0x1F, 1.5 or 1'000 is one token.
            // Whether it is a usable integer is decided later, by the functions that convert it.
            std::size_t j = i + 1;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '\''))
                ++j;
            out.push_back({Token::Number, s.substr(i, j - i), line});
            i = j;
        } else {
            // These pairs stay whole so that the scans can tell == from an assignment and see ::
            // as one token. Other operators arrive as single characters, such as < and = for a
            // less-or-equal.
            static const char* const pairs[] = {"::", "==", "!=", "||", "&&", "->"};
            std::string text(1, c);
            for (const char* pair : pairs)
                if (s.compare(i, 2, pair) == 0)
                    text = pair;
            out.push_back({Token::Punct, text, line});
            i += text.size();
        }
    }
    return out;
}

std::string Normalized(const std::string& name)
{
    // Drops everything but letters and digits and lowers the case, so Controller_Type,
    // controllerType and CONTROLLER_TYPE all become controllertype.
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the table calls its models.
struct Names {
    std::map<std::string, int> tokens;  // normalized model names, acronyms, plug-ins -> type
    std::set<int> numbers;              // type numbers but 0 and the placeholder
    // Kept in their exact spelling, because the scan matches what follows ctype:: literally, while
    // tokens holds the loose form for names that only resemble a model's.
    std::set<std::string> ctypeNames;
    std::map<std::string, int> plugins; // plug-in names that are no model's name or acronym -> type
};

Names TableNames(const std::string& header)
{
    Names names;
    // The names of constants are gone at run time, so they are taken from the header's text. Only
    // this exact form of declaration, with single spaces and a decimal number, is recognized.
    const QRegularExpression constant(QStringLiteral(R"(inline constexpr int (\w+) = (\d+);)"));
    for (auto m = constant.globalMatch(QString::fromStdString(header)); m.hasNext();) {
        const auto match = m.next();
        names.ctypeNames.insert(match.captured(1).toStdString());
        names.tokens[Normalized(match.captured(1).toStdString())] = match.captured(2).toInt();
    }
    std::set<std::string> shown;
    for (const models::ControllerModel& model : models::All()) {
        // With 0 left out of the set, a comparison of a type with 0 is not counted as one with a
        // type number.
        if (model.type != 0 && !model.Is(models::NoDevice))
            names.numbers.insert(model.type);
        // A null or empty name is skipped. If two models share a name, the later one in the table
        // sets the type stored for it.
        for (const char* name : {model.acronym, model.plugin})
            if (name && *name)
                names.tokens[Normalized(name)] = model.type;
        shown.insert(model.name);
        shown.insert(model.acronym);
    }
    // A second pass is needed because shown must hold the names and acronyms of all models before
    // a plug-in name can be judged. One that is also a model's name or acronym may appear as
    // ordinary text, so it is not listed.
    for (const models::ControllerModel& model : models::All())
        if (model.plugin && !shown.count(model.plugin))
            names.plugins[model.plugin] = model.type;
    return names;
}

// Base 0 accepts decimal, 0x and leading-zero octal forms. A text with a suffix, such as 12u, does
// not convert and counts as no type number. The optional bound demands a value above it, 0 by
// default.
bool IsNumberOf(const Names& names, const Token& t, int above = 0)
{
    if (t.kind != Token::Number)
        return false;
    bool ok = false;
    const int n = QString::fromStdString(t.text).toInt(&ok, 0);
    return ok && n > above && names.numbers.count(n);
}

int NumberOf(const Token& t)
{
    // A text that does not convert gives 0, so the scans for types first ask IsNumberOf before
    // using the value.
    return QString::fromStdString(t.text).toInt(nullptr, 0);
}

bool IsPunct(const Token& t, const char* text)
{
    return t.kind == Token::Punct && t.text == text;
}

// An expression that names a controller type outright, or only a "type".
bool NamesControllerType(const std::string& identifier)
{
    // A substring is enough here: GetControllerType, Controller_Type and m_nControllerType all
    // qualify. One comparison of such a name with a type number is already a hit.
    const std::string n = Normalized(identifier);
    return n.find("controllertype") != std::string::npos;
}
bool NamesBareType(const std::string& identifier)
{
    // The whole name has to match, so recordType or eventType is not taken for it. A bare type may
    // belong to something else entirely, which is why the scan asks for more evidence before it
    // reports one.
    const std::string n = Normalized(identifier);
    return n == "type" || n == "mtype" || n == "ntype" || n == "mntype";
}

// The model a constant's name stands for, with or without a "k", "type" or "controllertype" before
// it or a "type" after it.
int ModelOfName(const Names& names, const std::string& identifier)
{
    // Tries the whole name first, then the name with a prefix or a suffix taken off.
    // ControllerTypeVN36A and kVN36C lead to vn36a and vn36c, and K2410_TYPE to k2410. The first
    // candidate in the table decides; -1 means that none is there.
    const std::string n = Normalized(identifier);
    std::vector<std::string> candidates{n};
    for (const std::string prefix : {"controllertype", "type", "k"})
        if (n.rfind(prefix, 0) == 0)
            candidates.push_back(n.substr(prefix.size()));
    for (const std::string suffix : {"controllertype", "type"})
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            candidates.push_back(n.substr(0, n.size() - suffix.size()));
    for (const std::string& candidate : candidates)
        if (const auto found = names.tokens.find(candidate); found != names.tokens.end())
            return found->second;
    return -1;
}

struct Hit {
    int line;
    std::string what;
};

// The hits of one file; own are the types whose plug-in folder holds it (none outside one).
std::vector<Hit> Scan(const Names& names, const std::string& text, const std::set<int>& own)
{
    // Works in two passes. The first walks the tokens statement by statement and reports lists,
    // cases and comparisons; it also collects constants that have a type's value under a neutral
    // name. The second looks for uses of those constants, so hits need not come out in line order.
    const std::vector<Token> t = Tokens(text);
    std::vector<Hit> hits;
    // Indexes outside the vector give an empty token that matches no pattern, so patterns can look
    // ahead freely. That also covers i - 1 at the first token, where the unsigned index wraps
    // round to a huge value.
    auto at = [&](std::size_t i) -> const Token& {
        static const Token none{Token::Punct, "", 0};
        return i < t.size() ? t[i] : none;
    };
    // Matches the three tokens ctype, :: and a name from the header, so the caller finds the next
    // token at i + 3.
    auto isCtype = [&](std::size_t i) {
        return at(i).kind == Token::Identifier && at(i).text == "ctype" && IsPunct(at(i + 1), "::")
            && names.ctypeNames.count(at(i + 2).text);
    };

    // Statements end at ";", "{" and "}". Whether each "{" opened an enum.
    std::vector<bool> enumBody;
    std::size_t statementStart = 0;
    // A set, so one type compared twice counts once: a == ctype::M5100 && b != ctype::M5100
    // concerns a single model and is no hit.
    std::set<std::string> ctypeCompared;
    // The first counts comparisons of a bare type with type numbers, the second those among them
    // above 4. Small numbers are also used by events and other enums, so a statement that has only
    // those is not reported.
    int bareTypeComparisons = 0, bareDistinct = 0;
    bool chained = false;
    // Constants whose value is a type number but whose name does not say so; the second pass
    // decides about them.
    std::set<std::string> constantNames;
    std::map<std::string, int> constantLines, constantValues;
    // Judges what the finished statement has gathered, clears it, and lets the next statement
    // begin behind token i. It must run at each ";", "{" and "}"; otherwise comparisons from
    // separate statements would add up to a chain.
    auto endStatement = [&](std::size_t i) {
        if (ctypeCompared.size() >= 2 && chained)
            hits.push_back({t[i].line, "comparisons of two or more types"});
        if (bareTypeComparisons >= 2 && bareDistinct >= 1)
            hits.push_back({t[i].line, "comparisons of a type with two or more type numbers"});
        ctypeCompared.clear();
        bareTypeComparisons = bareDistinct = 0;
        chained = false;
        statementStart = i + 1;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        if (IsPunct(k, "{")) {
            // The keyword may stand before a name and an underlying type, so the whole statement
            // up to the brace is searched. Inside an enum a value is a constant without const
            // being written.
            bool isEnum = false;
            for (std::size_t j = statementStart; j < i; ++j)
                isEnum = isEnum || t[j].text == "enum";
            enumBody.push_back(isEnum);
            // A brace list of two or more bare types.
            std::size_t j = i + 1;
            int listed = 0;
            // Steps over ctype::X and a comma at a time, then requires the closing brace. A row
            // such as {ctype::VN36A, "nciHmrSendT"} stops at the string after one type and is no
            // list; a trailing comma does not hide a list.
            while (isCtype(j)) {
                ++listed;
                j += 3;
                if (!IsPunct(at(j), ","))
                    break;
                ++j;
            }
            if (listed >= 2 && IsPunct(at(j), "}"))
                hits.push_back({k.line, "a brace list of types"});
            // A brace list of type numbers in a declaration named for types.
            bool typeNamed = false;
            // Looks for a word with type in it in front of the brace, such as kGroupTypes; the
            // keyword typename says nothing about controllers and is passed over.
            for (std::size_t b = statementStart; b < i; ++b)
                typeNamed = typeNamed || (t[b].kind == Token::Identifier && Normalized(t[b].text).find("type") != std::string::npos
                                          && t[b].text != "typename");
            int numbers = 0, distinct = 0;
            // Moves two tokens at a time, a number and its separator. If the list holds anything
            // that is no type number, the loop stops behind a comma and the check for "}" below
            // fails, so partly matching lists are left alone.
            for (j = i + 1; IsNumberOf(names, at(j)) && (IsPunct(at(j + 1), ",") || IsPunct(at(j + 1), "}")); j += 2) {
                ++numbers;
                distinct += NumberOf(at(j)) > 4;
            }
            if (typeNamed && numbers >= 2 && distinct >= 1 && IsPunct(at(j - 1), "}"))
                hits.push_back({k.line, "a list of type numbers"});
            // Has to come after the checks above, since they look back to statementStart and this
            // call moves it.
            endStatement(i);
            continue;
        }
        if (IsPunct(k, "}")) {
            if (!enumBody.empty())
                enumBody.pop_back();
            endStatement(i);
            continue;
        }
        if (IsPunct(k, ";")) {
            endStatement(i);
            continue;
        }
        // Two different ctype comparisons in a statement are reported only if such an operator
        // joins conditions in it.
        if (IsPunct(k, "||") || IsPunct(k, "&&"))
            chained = true;
        // case ctype::X:
        if (k.text == "case" && isCtype(i + 1))
            hits.push_back({k.line, "case " + at(i + 3).text});
        // Comparisons.
        if (IsPunct(k, "==") || IsPunct(k, "!=")) {
            // A type may stand on either side of the operator: its name is three tokens ahead, or
            // directly before it. The test for i >= 3 keeps the index from wrapping below zero.
            if (isCtype(i + 1))
                ctypeCompared.insert(at(i + 3).text);
            if (i >= 3 && isCtype(i - 3))
                ctypeCompared.insert(at(i - 1).text);
            std::size_t left = i - 1;
            // For a call without arguments, as in a.GetControllerType() == 5, the two tokens
            // before the operator are the brackets, so the name is three back.
            if (i >= 3 && IsPunct(at(i - 1), ")") && IsPunct(at(i - 2), "("))
                left = i - 3;
            const Token& subject = at(left);
            const Token& other = at(i + 1);
            if (subject.kind == Token::Identifier && NamesControllerType(subject.text) && IsNumberOf(names, other))
                hits.push_back({k.line, subject.text + " compared with " + other.text});
            if (subject.kind == Token::Identifier && NamesBareType(subject.text) && IsNumberOf(names, other)) {
                ++bareTypeComparisons;
                bareDistinct += NumberOf(other) > 4;
            }
        }
        // switch on a type with cases of type numbers.
        if (k.text == "switch" && IsPunct(at(i + 1), "(")) {
            // Uses its own index, so the main loop still visits the tokens of the condition and
            // the body afterwards. The loop ends one past the bracket that closes the condition,
            // where the body's brace is expected.
            std::size_t j = i + 2;
            bool controllerType = false, bareType = false;
            int depth = 1;
            for (; j < t.size() && depth > 0; ++j) {
                depth += IsPunct(t[j], "(") - IsPunct(t[j], ")");
                controllerType = controllerType || NamesControllerType(t[j].text);
                bareType = bareType || NamesBareType(t[j].text);
            }
            if ((controllerType || bareType) && IsPunct(at(j), "{")) {
                int cases = 0, distinct = 0;
                depth = 0;
                for (std::size_t b = j; b < t.size(); ++b) {
                    depth += IsPunct(t[b], "{") - IsPunct(t[b], "}");
                    if (depth == 0)
                        break;
                    // Depth 1 is the body of this switch itself; cases of a switch nested inside
                    // it are left to that one's own check.
                    if (depth == 1 && t[b].text == "case" && IsNumberOf(names, at(b + 1))) {
                        ++cases;
                        distinct += NumberOf(at(b + 1)) > 4;
                    }
                }
                // One case is enough when the condition names a controller type. For a bare type
                // there must be two, one of them above 4, so an event switch over small numbers
                // passes.
                if (controllerType ? cases >= 1 : cases >= 2 && distinct >= 1)
                    hits.push_back({k.line, "switch with cases of type numbers"});
            }
        }
        // Constants: "NAME = N" or "NAME{N}" ended by ";" "," or "}", in a const, constexpr or enum
        // declaration, or "#define NAME N".
        const bool defined = k.text == "#define" && at(i + 1).kind == Token::Identifier && IsNumberOf(names, at(i + 2));
        // The token after the number must end the initializer, so a constant computed from several
        // parts, or taken from another name, is not matched.
        const bool assigned = k.kind == Token::Identifier && IsPunct(at(i + 1), "=") && IsNumberOf(names, at(i + 2))
            && (IsPunct(at(i + 3), ";") || IsPunct(at(i + 3), ",") || IsPunct(at(i + 3), "}"));
        const bool braced = k.kind == Token::Identifier && IsPunct(at(i + 1), "{") && IsNumberOf(names, at(i + 2))
            && IsPunct(at(i + 3), "}");
        if (defined || assigned || braced) {
            const Token& name = defined ? at(i + 1) : k;
            const int value = NumberOf(at(i + 2));
            // A plain assignment to a variable is no constant, so a const, a constexpr, a #define
            // or an enum body is required. Only the innermost open brace decides about the enum.
            bool declared = defined || (!enumBody.empty() && enumBody.back());
            for (std::size_t j = statementStart; j < i; ++j)
                declared = declared || t[j].text == "const" || t[j].text == "constexpr";
            // A plug-in folder may write down the type numbers of the models it builds, and only
            // those.
            if (declared && !own.count(value)) {
                const std::string n = Normalized(name.text);
                // The name has to stand for the model with this very number. A constant named
                // after a model but holding another model's number is not reported through its
                // name, though it is still remembered below and may be caught by its use.
                if (ModelOfName(names, name.text) == value || n == "type" || n == "ktype"
                    || n.find("controllertype") != std::string::npos)
                    hits.push_back({name.line, "constant " + name.text + " = " + at(i + 2).text});
                else {
                    constantNames.insert(name.text);
                    constantLines[name.text] = name.line;
                    constantValues[name.text] = value;
                }
            }
        }
        // A plug-in's name typed outside its folder.
        if (k.kind == Token::String && names.plugins.count(k.text) && !own.count(names.plugins.at(k.text)))
            hits.push_back({k.line, "plug-in name \"" + k.text + "\""});
    }
    // A constant of a type number compared with a type or made a case of a switch on a type.
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        const bool comparison = IsPunct(t[i + 1], "==") || IsPunct(t[i + 1], "!=");
        if (!comparison)
            continue;
        // Both orders are tried, type == kX and kX == type. With a bare type the value must be
        // above 4: kSelectorSnapshot = 2 compared with type is no hit, though 2 may be a type
        // number.
        for (auto [subject, value] : {std::pair{t[i], t[i + 2]}, std::pair{t[i + 2], t[i]}})
            if (constantNames.count(value.text)
                && (NamesControllerType(subject.text)
                    || (NamesBareType(subject.text) && constantValues[value.text] > 4
                        && Normalized(value.text).find("type") == std::string::npos))) {
                // Reported at the declaration, the line that has to change, and then erased so
                // that further comparisons do not repeat it.
                hits.push_back({constantLines[value.text], "constant " + value.text + " compared with a type"});
                constantNames.erase(value.text);
            }
    }
    return hits;
}

std::string Read(const QString& path)
{
    // A file that cannot be opened reads as an empty text, in which the scans find no tokens.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

const Names& TheNames()
{
    // Built at the first call and then shared by the tests, so the header is read and parsed once.
    static const Names names = TableNames(Read(testsupport::sourcePath(QStringLiteral("database/ControllerModels.h"))));
    return names;
}

// What database/models, ExtensionLists, PointRecords and NameTables say of the VN36A and VN36C, which
// no other source says again: the numbers of their extension records and the bases of their field and
// NV names.
struct ModelFacts {
    // First and last record number of each model, both inclusive. Numbers in between count as the
    // model's records too.
    std::vector<std::pair<int, int>> records; // ranges of record numbers
    std::set<std::string> bases;
};

// A numbered name without its number: "SchedName_0" -> "SchedName_".
std::string Unnumbered(const QString& name)
{
    // Takes off all digits at the end, so Name_12 and Name_0 share one base; a name without a
    // number is returned unchanged.
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].isDigit())
        --end;
    return name.left(end).toStdString();
}

const ModelFacts& TheFacts()
{
    static const ModelFacts facts = [] {
        namespace a = models::vn36a;
        namespace c = models::vn36c;
        ModelFacts f;
        // The two constants of each pair must remain the lowest and highest record of their model.
        // If a record is added outside them, the range has to follow, or copies of its number go
        // unnoticed.
        f.records = {{a::record::AnalogInputUnits, a::record::DigitalInputNames},
                     {c::record::AnalogInputUnits, c::record::RecoverySensorUnits}};
        // The names are asked from the functions that build them, so a renamed field is followed
        // without a change here. Which index is passed makes no difference, as its digits are
        // taken off again.
        for (a::Object kind : {a::Object::ControlLoop, a::Object::StartStopLoop, a::Object::Schedule})
            f.bases.insert(Unnumbered(a::ObjectNameField(kind, 0)));
        for (c::Object kind : {c::Object::ControlLoop, c::Object::StartStopLoop, c::Object::LogicLoop})
            f.bases.insert(Unnumbered(c::ObjectNameField(kind, 1)));
        // The file variables that configure the loops.
        for (const models::BuildingManagerModel& model : models::BuildingManagers())
            for (models::Loop kind : {models::Loop::Control, models::Loop::StartStop, models::Loop::Logic})
                if (const char* base = model.Of(kind).configuration)
                    f.bases.insert(base);
        for (const QString& nv : {models::rioslots::SensorInput(0, 0), models::rioslots::AnalogInput(0),
                                  models::rioslots::CommandOutput(0, 0)})
            f.bases.insert(Unnumbered(nv));
        // The bases of the point records but those that other models' records share (the Keypane's
        // splash rows have an "NVIndex_" of their own).
        static const std::set<std::string> shared{"Subnet_",  "Node_",   "ObjectID_", "AttributeID_", "ByteOffset_",
                                                  "BitOffset_", "Length_", "Scale_",   "DataType_",    "SubnetID_",
                                                  "NodeID_",  "subnet_", "node_",     "length_",      "scale_",
                                                  "NVIndex_"};
        for (int type : {ctype::VN36A, ctype::VN36C})
            for (const pointrecords::Layout* layout : pointrecords::Layouts(type)) {
                const pointrecords::Fields& l = layout->fields;
                // A layout may lack some of these fields, which then are null. Shared bases are
                // left out because other models' sources use them rightly and would be reported.
                for (const char* base : {l.subnet, l.node, l.nvIndex, l.objectId, l.attributeId, l.snvtType,
                                         l.byteOffset, l.bitOffset, l.length, l.dataType, l.scale, l.unit})
                    if (base && !shared.count(base))
                        f.bases.insert(base);
            }
        return f;
    }();
    return facts;
}

bool IsRecordNumber(const ModelFacts& facts, const Token& t)
{
    if (t.kind != Token::Number)
        return false;
    // Same conversion as for type numbers: decimal, hexadecimal or octal without a suffix, and
    // both ends of a range belong to it.
    bool ok = false;
    const int n = QString::fromStdString(t.text).toInt(&ok, 0);
    for (const auto& [first, last] : facts.records)
        if (ok && n >= first && n <= last)
            return true;
    return false;
}

// A name base alone or followed by a number or a format of one ("%d", "%1").
bool IsFieldBase(const ModelFacts& facts, const Token& t)
{
    if (t.kind != Token::String)
        return false;
    // The first group is as short as possible, so a number or format at the end falls into the
    // second: nvoRemoteCmd_%d gives nvoRemoteCmd_. The pattern spans the whole string; a message
    // that merely contains the name has other text in the first group and does not match a base.
    static const QRegularExpression numbered(QStringLiteral(R"(^(.*?)(\d+|%\d?d?|%u)?$)"));
    const QRegularExpressionMatch match = numbered.match(QString::fromStdString(t.text));
    return match.hasMatch() && facts.bases.count(match.captured(1).toStdString());
}

// Calls that read or write extension records, whose arguments name a record.
bool IsRecordCall(const Token& t)
{
    // Any identifier with Extension in it counts, so a new call for extension records is covered
    // when it keeps that word.
    return t.kind == Token::Identifier
        && (t.text.find("Extension") != std::string::npos || t.text == "StoredItems" || t.text == "StoreItems"
            || t.text == "StoreNameList");
}

bool NamesRecord(const Token& t)
{
    // The word type is accepted as well as record, since a record's number is often kept in a
    // field of that name, as in ref.type == 210.
    const std::string n = Normalized(t.text);
    return t.kind == Token::Identifier && (n.find("record") != std::string::npos || n.find("type") != std::string::npos);
}

// Words of a declaration that make a number in it a record number.
bool SaysRecord(const std::string& words)
{
    // The words must already be normalized: the comparison is with lower-case text, and a
    // substring is enough.
    for (const char* word : {"vn36a", "vn36c", "hmr", "tdx", "record"})
        if (words.find(word) != std::string::npos)
            return true;
    return false;
}

std::vector<Hit> ScanFacts(const ModelFacts& facts, const std::string& text)
{
    // Reports record numbers in lists, call arguments and comparisons, constants for them, and
    // strings with a name base. A constant whose own name says nothing about records is only
    // remembered; whether it is a copy depends on its use, which may come later in the text.
    const std::vector<Token> t = Tokens(text);
    std::vector<Hit> hits;
    auto at = [&](std::size_t i) -> const Token& {
        static const Token none{Token::Punct, "", 0};
        return i < t.size() ? t[i] : none;
    };
    // Identifiers seen as an argument of a record call or compared with a record; they are matched
    // with the constants at the end.
    std::set<std::string> namedInRecordUse;
    std::map<std::string, int> constants; // in the ranges, with their lines
    std::size_t statementStart = 0;
    // The words of the declaration each open brace belongs to (a nested brace: its parent's).
    std::vector<std::string> braceWords;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        if (IsPunct(k, "{")) {
            // A row of a model's own data (it starts with the model's ctype) adds no words.
            std::string words;
            // Skipping ctype and the name behind :: leaves a row that starts with ctype::VN36A
            // without words of its own, so it takes its parent's. Otherwise the model's name would
            // make other numbers in that row look like records.
            for (std::size_t j = statementStart; j < i; ++j)
                if (t[j].kind == Token::Identifier && t[j].text != "ctype" && !IsPunct(at(j - 1), "::"))
                    words += Normalized(t[j].text) + " ";
            if (words.empty() && !braceWords.empty())
                words = braceWords.back();
            braceWords.push_back(words);
            // A row starts with a record number and goes on with other data, like {200, 8, 1,
            // ...}. It counts only under a declaration that speaks of the models or of records, so
            // widths such as {105, 60, 60} pass.
            const bool row = IsRecordNumber(facts, at(i + 1)) && (IsPunct(at(i + 2), ",") || IsPunct(at(i + 2), "}"));
            std::size_t j = i + 1;
            int numbers = 0;
            // Counts the record numbers followed by a comma; the last one, before the brace, is
            // tested below. With at least one counted the list has two or more, as in {200, 203,
            // 202}.
            for (; IsRecordNumber(facts, at(j)) && IsPunct(at(j + 1), ","); j += 2)
                ++numbers;
            const bool list = IsRecordNumber(facts, at(j)) && IsPunct(at(j + 1), "}") && numbers >= 1;
            if ((row && SaysRecord(words)) || (list && (words.find("type") != std::string::npos || SaysRecord(words))))
                hits.push_back({k.line, "a list of record numbers"});
        }
        if (IsPunct(k, "}") && !braceWords.empty())
            braceWords.pop_back();
        // Must follow the brace handling above, which still needs the start of the statement in
        // front of the brace.
        if (IsPunct(k, ";") || IsPunct(k, "{") || IsPunct(k, "}"))
            statementStart = i + 1;
        if (IsFieldBase(facts, k))
            hits.push_back({k.line, "name base \"" + k.text + "\""});
        if (IsRecordCall(k)) {
            // Further names or a scope may stand between the matching word and the bracket, so
            // they are passed over. Without a bracket there are no arguments to look at.
            std::size_t open = i + 1;
            while (open < t.size() && (IsPunct(at(open), "::") || at(open).kind == Token::Identifier))
                ++open;
            if (!IsPunct(at(open), "("))
                continue;
            int depth = 0;
            for (std::size_t j = open; j < t.size(); ++j) {
                // Follows the brackets to the one that closes the call, so arguments inside nested
                // calls and casts are seen too: short(208) in a StoredItems call is a hit.
                depth += IsPunct(t[j], "(") - IsPunct(t[j], ")");
                if (depth == 0)
                    break;
                if (IsRecordNumber(facts, t[j]))
                    hits.push_back({t[j].line, "record number " + t[j].text});
                // Remembers names as well as numbers. With kLoops = 109 declared elsewhere in the
                // file and passed to AddExtensionRecord, the declaration is reported at the end.
                if (t[j].kind == Token::Identifier)
                    namedInRecordUse.insert(t[j].text);
            }
        }
        if (IsPunct(k, "==") || IsPunct(k, "!=")) {
            // Each operand is tried as the subject. A number compared with something that is not
            // named for a record or type, like count == 101, is left alone.
            for (auto [subject, value] : {std::pair{at(i - 1), at(i + 1)}, std::pair{at(i + 1), at(i - 1)}}) {
                if (NamesRecord(subject) && IsRecordNumber(facts, value))
                    hits.push_back({k.line, subject.text + " compared with record " + value.text});
                if (NamesRecord(subject) && value.kind == Token::Identifier)
                    namedInRecordUse.insert(value.text);
            }
        }
        const bool defined = k.text == "#define" && at(i + 1).kind == Token::Identifier && IsRecordNumber(facts, at(i + 2));
        const bool assigned = k.kind == Token::Identifier && IsPunct(at(i + 1), "=") && IsRecordNumber(facts, at(i + 2))
            && (IsPunct(at(i + 3), ";") || IsPunct(at(i + 3), ",") || IsPunct(at(i + 3), "}"));
        if (defined || assigned) {
            bool declared = defined;
            for (std::size_t j = statementStart; j < i; ++j)
                declared = declared || t[j].text == "const" || t[j].text == "constexpr" || t[j].text == "enum";
            const std::string name = defined ? at(i + 1).text : k.text;
            // A name with a model or the word record in it, such as kVN36ALoops, settles the
            // matter at once. Others wait in constants, so kColumns = 105 used for a table's width
            // is not reported.
            if (declared && SaysRecord(Normalized(name)))
                hits.push_back({k.line, "record constant " + name});
            else if (declared)
                constants[name] = k.line;
        }
    }
    // Both collections are complete only after the whole text was read, so the order of
    // declaration and use does not matter.
    for (const auto& [name, line] : constants)
        if (namedInRecordUse.count(name))
            hits.push_back({line, "record constant " + name});
    return hits;
}

// The counts database/models declares of the two models and of a remote I/O slot ("controlloops" 6),
// by the model whose header declares them.
struct Count {
    std::string model; // "vn36a", "vn36c", "rio"
    std::string name;
    int value;
};

// A count's name without the "k", the models' names and the words that only say "how many" (of a
// declared count, "points" too: kGeneralPollPoints counts the general poll).
std::string CountName(const std::string& identifier, bool declaredCount, std::string* model = nullptr)
{
    // Worked through for kVN36CControlLoops: lower case, the k goes, then vn36c, which sets the
    // model, and last the plural s, leaving controlloop. kLogicLoopCount ends as logicloop in the
    // same way, without a model.
    std::string n = Normalized(identifier);
    if (n.size() > 1 && n[0] == 'k')
        n.erase(0, 1);
    static const std::pair<const char*, const char*> tokens[] = {
        {"vn36a", "vn36a"}, {"hmr", "vn36a"}, {"vn36c", "vn36c"}, {"tdx", "vn36c"}, {"rio", "rio"}};
    for (const auto& [token, owner] : tokens)
        if (const std::size_t at = n.find(token); at != std::string::npos) {
            n.erase(at, std::strlen(token));
            if (model)
                *model = owner;
        }
    // Words in front go before those at the end, and an ending is removed only if something is
    // left of the name.
    for (const char* word : {"max", "num"})
        if (n.rfind(word, 0) == 0)
            n.erase(0, std::strlen(word));
    // The plural s comes last, after count and entries. A scanned name keeps its points:
    // kLoopPoints = 10 becomes looppoint and is not mistaken for a number of loops, while the
    // declared kGeneralPollPoints becomes generalpoll and meets kGeneralPollEntries.
    for (const char* word : {"count", "entries", declaredCount ? "points" : "count", "s"})
        if (n.size() > std::strlen(word) && n.compare(n.size() - std::strlen(word), std::strlen(word), word) == 0)
            n.erase(n.size() - std::strlen(word));
    return n;
}

const std::vector<Count>& TheCounts()
{
    static const std::vector<Count> counts = [] {
        std::vector<Count> out;
        // The group leaves out the k, which is put back below because CountName expects it. Only
        // counts given as a plain number are read; one derived from another constant is not
        // listed.
        const QRegularExpression constant(QStringLiteral(R"(inline constexpr int k(\w+) = (\d+);)"));
        // The owner comes from the header and not from the constant's name, since a name inside a
        // model's own header need not repeat the model.
        for (const auto& [header, model] : {std::pair{"database/models/VN36A.h", "vn36a"},
                                            std::pair{"database/models/VN36C.h", "vn36c"},
                                            std::pair{"database/models/RemoteIOSlots.h", "rio"}}) {
            const QString text = QString::fromStdString(Read(testsupport::sourcePath(QLatin1String(header))));
            for (auto m = constant.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                out.push_back({model, CountName("k" + match.captured(1).toStdString(), true), match.captured(2).toInt()});
            }
        }
        return out;
    }();
    return counts;
}

// Constants ("k" names and defines) that say a count of the models again: named for the model
// (kVN36CControlLoops = 10), or named for the count alone in a source about the models
// (kAnalogInputCount = 8, and a one-word kLoops = 8 for the loops of a kind).
std::vector<Hit> ScanCounts(const std::vector<Count>& counts, const std::string& text, bool aboutModels)
{
    // Looks at each constant with a plain number and reports it when name, value and model all fit
    // a declared count. The value alone would be no evidence, as small counts like 8 turn up
    // everywhere.
    const std::vector<Token> t = Tokens(text);
    std::vector<Hit> hits;
    auto at = [&](std::size_t i) -> const Token& {
        static const Token none{Token::Punct, "", 0};
        return i < t.size() ? t[i] : none;
    };
    std::size_t statementStart = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        if (IsPunct(k, ";") || IsPunct(k, "{") || IsPunct(k, "}"))
            statementStart = i + 1;
        const bool defined = k.text == "#define" && at(i + 1).kind == Token::Identifier && at(i + 2).kind == Token::Number;
        const bool assigned = k.kind == Token::Identifier && (IsPunct(at(i + 1), "=") || IsPunct(at(i + 1), "{"))
            && at(i + 2).kind == Token::Number
            && (IsPunct(at(i + 3), ";") || IsPunct(at(i + 3), ",") || IsPunct(at(i + 3), "}"));
        if (!defined && !assigned)
            continue;
        // constexpr anywhere in the declaration, or const at its start.
        bool declared = defined;
        for (std::size_t j = statementStart; j < i; ++j) {
            declared = declared || t[j].text == "constexpr";
            // A const further inside, as in a loop over const auto&, does not make a later number
            // in the statement a constant.
            if (t[j].text == "const")
                declared = declared || j == statementStart || t[j - 1].text == "static" || t[j - 1].text == "inline";
        }
        const std::string& identifier = defined ? at(i + 1).text : k.text;
        // Only names with a k and a capital, or defines, are looked at. A page index like
        // AnalogOutputs = 2 therefore passes, even in a source about the models.
        const bool kName = identifier.size() > 1 && identifier[0] == 'k' && std::isupper(static_cast<unsigned char>(identifier[1]));
        if (!declared || (!kName && !defined))
            continue;
        std::string model;
        const std::string name = CountName(identifier, false, &model);
        // Nothing is left of a constant named for a model alone, so it says no count.
        if (name.empty())
            continue;
        // Exactly one capital behind the k, as in kLoops; kMaxInputs has two and must match a
        // count's full name.
        const bool oneWord = kName && std::count_if(identifier.begin() + 1, identifier.end(), [](char c) {
                                          return std::isupper(static_cast<unsigned char>(c));
                                      }) == 1;
        const int value = NumberOf(at(i + 2));
        for (const Count& count : counts) {
            // A one-word name may match the end of a count's name: loop fits controlloop. This
            // looser match is confined to sources about the models and leaves out the remote I/O
            // slots.
            const bool sameName = count.name == name
                || (aboutModels && oneWord && count.model != "rio" && count.name.size() > name.size()
                    && count.name.compare(count.name.size() - name.size(), name.size(), name) == 0);
            // A name that carries a model is compared with that model's counts wherever it stands;
            // one without a model only in a source about the models. kVN36CControlLoops = 6 is no
            // hit because that model's count is 10.
            if (sameName && count.value == value && (model.empty() ? aboutModels : model == count.model)) {
                hits.push_back({k.line, "count " + identifier + " = " + at(i + 2).text});
                // One report per constant, even if several counts fit it.
                break;
            }
        }
    }
    return hits;
}

// Whether a source is about the two models: it lies in their plug-ins, reads their homes or names
// their types.
bool AboutTheModels(const QString& relative, const std::string& text)
{
    // The path is enough for the models' own plug-ins. Elsewhere the raw text is searched,
    // comments included, for the quoted header names or the two type constants.
    if (relative.startsWith(QLatin1String("plugins/vn36a/")) || relative.startsWith(QLatin1String("plugins/vn36c/")))
        return true;
    for (const char* mark : {"\"VN36A.h\"", "\"VN36C.h\"", "\"BuildingManagers.h\"", "\"RemoteIOSlots.h\"",
                             "ctype::VN36A", "ctype::VN36C"})
        if (text.find(mark) != std::string::npos)
            return true;
    return false;
}

// The homes of those facts, where they are said once.
bool IsFactsHome(const QString& relative)
{
    // The dot at the end of the file names covers header and source alike without taking in other
    // files whose names begin the same.
    return relative.startsWith(QLatin1String("database/models/")) || relative.startsWith(QLatin1String("database/ExtensionLists."))
        || relative.startsWith(QLatin1String("database/PointRecords.")) || relative.startsWith(QLatin1String("database/NameTables."));
}

// A snippet of source and whether a scan finds something in it.
struct SnippetCase {
    const char* text;
    bool hit;
};

// What a screen never touches: the open project's and the catalogue's pointers, the value codec and
// SQL. A screen is handed its core's objects and asks them.
std::vector<Hit> ScanScreen(const std::string& text)
{
    // The statement must begin the string and show more than its first keyword, so captions such
    // as "Select All" or "Select a controller" are not taken for SQL.
    static const QRegularExpression sql(
        QStringLiteral(R"(^\s*(SELECT\s.*\sFROM\s|INSERT\s+INTO\s|UPDATE\s+\S+\s+SET\s|DELETE\s+FROM\s|)"
                       R"((CREATE|DROP)\s+(TABLE|INDEX|TRIGGER|VIEW)\s))"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<Hit> hits;
    for (const Token& t : Tokens(text)) {
        // The names are compared as whole identifiers, apart from QSql, where any class that
        // begins with it counts. A mention in a comment never arrives here as a token.
        if (t.kind == Token::Identifier
            && (t.text == "m_pDLLProjDbsPtr" || t.text == "m_pDLLGenDbsPtr" || t.text == "CNVUtility"
                || t.text == "ExecuteSQL" || t.text.rfind("QSql", 0) == 0))
            hits.push_back({t.line, t.text});
        else if (t.kind == Token::String && sql.match(QString::fromStdString(t.text)).hasMatch())
            hits.push_back({t.line, "SQL \"" + t.text + "\""});
    }
    return hits;
}

} // namespace

// A snippet with the table's type numbers put in for %1, %2, ...: the scan must know them by value.
static std::string Snippet(const char* text, std::initializer_list<int> types = {})
{
    // Each arg call fills the lowest place marker left, so the types go in by order. The cases
    // thus follow the table if a model's number changes.
    QString snippet = QString::fromLatin1(text);
    for (int type : types)
        snippet = snippet.arg(type);
    return snippet.toStdString();
}

TEST(ModelListScan, FindsEachKindOfListAndLeavesModelDataAlone)
{
    using namespace ctype;
    const struct {
        std::string text;
        bool hit;
    } cases[] = {
        {Snippet("constexpr int kVN36C = %1;", {VN36C}), true},
        {Snippet("inline constexpr int ControllerTypeVN36A = %1;", {VN36A}), true},
        {Snippet("static const int typeRemoteIO = %1;", {RIO}), true},
        {Snippet("#define K2410_TYPE %1", {K2410}), true},
        {Snippet("constexpr int kSerialAdapter = %1; bool f(int type) { return type != kSerialAdapter; }", {RUDE}), true},
        {Snippet("enum { kTidewire = %1 };", {Tidewire}), true},
        {Snippet("switch (type) { case ctype::VN36A: break; }"), true},
        {Snippet("switch (type) { case %1: case %2: case %3: return true; }", {TKVFD, UnitVent, M5100}), true},
        {Snippet("switch (controller.Controller_Type) { case %1: return 1; }", {VN36C}), true},
        {Snippet("bool f(int t) { return t == ctype::VN36A || t == ctype::VN36C; }"), true},
        {Snippet("for (int type : {ctype::VN36A, ctype::VN36C}) {}"), true},
        {Snippet("constexpr unsigned short kGroupTypes[] = {%1, %2, %3, %4, %5};", {DEZAD, VAVII, TKVFD, RIO, Keypane}),
         true},
        {Snippet("if (type == %1 || type == %2) {}", {TKVFD, VFD}), true},
        {Snippet("if (record.Controller_Type == %1) {}", {VN36C}), true},
        {Snippet("PluginCall call(QStringLiteral(\"HMRDLL\"));"), true},
        // A model's own data, a single model's behaviour and numbers that are no types.
        {Snippet("const Row rows[] = {{ctype::VN36A, \"nciHmrSendT\"}, {ctype::VN36C, \"nciTdxRcvT\"}};"), false},
        {Snippet("if (type == ctype::VN36C) {}"), false},
        {Snippet("if (a.GetControllerType() == ctype::M5100 && b != ctype::M5100) {}"), false},
        {Snippet("constexpr int kSelectorSnapshot = 2; bool f(int type) { return type == kSelectorSnapshot; }"), false},
        {Snippet("constexpr int kEntries = 50; constexpr int kColumns = 6;"), false},
        // An event switch whose cases are small numbers, one of them equal to a type number.
        {Snippet("switch (e->type) { case %1: case %2: case %3: case %4: break; }", {0, TKVFD, 1, 2}), false},
        {Snippet("if (type == %1 || type == %2) {}", {0, TKVFD}), false},
        {Snippet("// constexpr int kVN36C = %1;", {VN36C}), false},
        {Snippet("QString s = QStringLiteral(\"Keypane\");"), false},
        {Snippet("bool f(int type) { return models::Of(type).Is(models::PointSource); }"), false},
    };
    // The empty set stands for a file outside the plug-in folders, where no model is exempt.
    for (const auto& c : cases)
        EXPECT_EQ(!Scan(TheNames(), c.text, {}).empty(), c.hit) << c.text;
    // A model's own plug-in folder may name its own type and plug-in; a family's folder every one of its
    // models.
    EXPECT_TRUE(Scan(TheNames(), Snippet("constexpr int kVN36B = %1; auto p = \"vn36bconfig\";", {VN36B}), {VN36B}).empty());
    // The exemption is for the folder's own models only: the VN36B's folder may name the VN36B but
    // not the VN36C.
    EXPECT_FALSE(Scan(TheNames(), Snippet("constexpr int kVN36C = %1;", {VN36C}), {VN36B}).empty());
    EXPECT_TRUE(Scan(TheNames(), "auto a = \"Drivecfg\"; auto b = \"TKVFD_Controller\";", {VFD, TKVFD}).empty());
    // With both models as its own the folder passed above; with VFD alone the second plug-in name
    // becomes a hit.
    EXPECT_FALSE(Scan(TheNames(), "auto a = \"Drivecfg\"; auto b = \"TKVFD_Controller\";", {VFD}).empty());
}

// A copy of a VN36A's or VN36C's record number or name base outside its home is found.
TEST(ModelListScan, FindsCopiesOfTheVN36FactsAndLeavesOtherRecordsAlone)
{
    const SnippetCase cases[] = {
        {"db.GetExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, 109, items, 0, 0);", true},
        {"extlists::StoredItems(db, c, short(208));", true},
        {"constexpr short kLoops = 109; void f() { db.AddExtensionRecord(1, 2, 3, kLoops, items, s, 0, 0); }", true},
        {"bool f(int recordType) { return recordType == 101; }", true},
        {"if (ref.type == 210) {}", true},
        {"QString f(int k) { return QStringLiteral(\"SchedName_%1\").arg(k); }", true},
        {"auto field = QLatin1String(\"LogicLoopName_\") + QString::number(n);", true},
        {"const QStringList slots{\"nviRioAi_0\", \"nviRioAi_1\"};", true},
        {"QString::asprintf(\"nvoRemoteCmd_%d\", n);", true},
        {"fv.SetByte(QStringLiteral(\"ControllerID_%1\").arg(n), node);", true},
        {"const char* bases[] = {\"Alarm_Node_A\", \"Alarm_Node_D\", \"HeaderNode_\"};", true},
        {"table.Byte(QStringLiteral(\"EUI_\"), entry, unit);", true},
        {"constexpr short kVN36ALoops = 109;", true},
        {"for (int type : {200, 203, 202}) {}", true},
        {"const Range vn36c[] = {{200, 8, 1, \"AISensor%1\"}, {208, 8, 2, \"DI%1\"}};", true},
        {"images.Image(QStringLiteral(\"Flex_ThermSt_Config%1\").arg(n));", true},
        {"QString ConfigName(int n) { return Field(\"Start_Stop_Config\", n); }", true},
        {"const QString kConfig = QStringLiteral(\"Flexible_Loop_Config\");", true},
        // Other records and numbers, and texts that only mention a name.
        {"db.GetExtensionRecord(n, s, c, 212, items, 0, 0);", false},
        {"constexpr short kChangeFlagsRecord = 213;", false},
        {"constexpr int kColumns = 105; int f(int x) { return x == kColumns; }", false},
        {"if (count == 101) {}", false},
        {"const int widths[] = {105, 60, 60};", false},
        {"field(Numbered(\"SubnetID_\", n), point.m_nSubnet);", false}, // the VN36B's own files share it
        {"const char* line = \"Found an invalid binding with nvoRemoteCmd_%d.This will be deleted.\";", false},
        {"// \"SchedName_0\"", false},
    };
    // Comparing "anything found" with the expectation keeps the cases free of the wording and
    // number of hits, and the snippet itself is printed when one fails.
    for (const auto& c : cases)
        EXPECT_EQ(!ScanFacts(TheFacts(), c.text).empty(), c.hit) << c.text;
}

// A count of the VN36A's, the VN36C's or a remote I/O slot's declared again, in a plug-in or anywhere.
TEST(ModelListScan, FindsCopiesOfTheModelsCounts)
{
    // Says whether the snippet is to be treated as part of a source about the models. Names
    // without a model depend on it: kAnalogInputs = 8 is a hit with it and none without.
    const struct {
        const char* text;
        bool aboutModels;
        bool hit;
    } cases[] = {
        {"inline constexpr int kVN36CControlLoops = 10;", false, true},
        {"constexpr int kHmrStartStopLoops = 8;", false, true},
        {"#define VN36A_TRENDS 16", false, true},
        {"constexpr int kRioAnalogInputs = 6;", false, true},
        {"static constexpr int kLogicLoopCount = 32;", true, true},
        {"inline constexpr int kLoops = 8;", true, true}, // one word: the loops of a kind
        {"constexpr int kGeneralPollEntries = 50;", true, true},
        {"struct S { static constexpr int kAnalogInputs{8}; };", true, true},
        // Another number, another model's source, another thing counted, a name of the home's.
        {"inline constexpr int kVN36CControlLoops = 6;", false, false},
        {"constexpr int kAnalogInputs = 8;", false, false},
        {"constexpr int kLoopPoints = 10;", true, false},
        {"constexpr int kMaxInputs = 6;", true, false},
        {"inline constexpr int AnalogOutputs = 2;", true, false}, // a page's index
        {"for (const auto& hmr : list) for (int e = 15; e <= 34; ++e) {}", true, false},
        {"constexpr int kControlLoops = models::vn36a::kControlLoops;", true, false},
        {"// constexpr int kVN36CControlLoops = 10;", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ScanCounts(TheCounts(), c.text, c.aboutModels).empty(), c.hit) << c.text;
    // One example for each way to decide: by the path, by an included header, and neither of the
    // two.
    EXPECT_TRUE(AboutTheModels(QStringLiteral("plugins/vn36c/core/LogicLoops.h"), ""));
    EXPECT_TRUE(AboutTheModels(QStringLiteral("monitoring/core/X.cpp"), "#include \"VN36A.h\""));
    EXPECT_FALSE(AboutTheModels(QStringLiteral("plugins/fancoil/core/X.cpp"), "int type = ctype::FCU;"));
}

TEST(ModelListScan, TheSourcesKeepNoListOfTypesBesideTheTable)
{
    const QDir root(testsupport::sourcePath(QStringLiteral(".")));
    // Without this check a wrong source path would leave nothing to scan, and an empty result
    // would look like success.
    ASSERT_TRUE(root.exists(QStringLiteral("database/ControllerModels.h")));
    // The keys are normalized, so a folder finds its plug-in even if the two differ in case or
    // underscores.
    std::map<std::string, int> typeOfPlugin;
    for (const models::ControllerModel& model : models::All())
        if (model.plugin)
            typeOfPlugin[Normalized(model.plugin)] = model.type;
    // The models a plug-in folder builds: the one its name gives, and the modules its family line lists.
    std::map<QString, std::set<int>> ownFolders;
    for (const QString& folder : QDir(root.filePath(QStringLiteral("plugins"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::set<int>& own = ownFolders[folder];
        // Asks with count first, because the subscript would insert a missing name with type 0.
        if (typeOfPlugin.count(Normalized(folder.toStdString())))
            own.insert(typeOfPlugin[Normalized(folder.toStdString())]);
        QString cmake = QString::fromStdString(Read(root.filePath(QStringLiteral("plugins/%1/CMakeLists.txt").arg(folder))));
        // Captures the words after MODULES up to the next word written wholly in capitals, of
        // three letters or more, or up to the closing bracket. Without such a line the capture is
        // empty and the folder keeps only the model of its own name.
        static const QRegularExpression modules(QStringLiteral(R"(\bMODULES\s+([^)]*?)(?:\s+[A-Z_]{3,}\s|\)))"));
        for (const QString& module : modules.match(cmake).captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (typeOfPlugin.count(Normalized(module.toStdString())))
                own.insert(typeOfPlugin[Normalized(module.toStdString())]);
    }
    // Matches whole folder names at any depth, and any folder whose name starts with build. The
    // tests are skipped too, so the snippets in this source do not report themselves.
    const QRegularExpression skipped(
        QStringLiteral(R"((^|/)(tests?|testing|testsupport|e2e|bench|fuzz|sim|build[^/]*|\.git)(/|$))"));
    std::vector<std::string> found;
    int scanned = 0;
    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = root.relativeFilePath(files.next());
        if (skipped.match(relative).hasMatch() || relative.startsWith(QLatin1String("database/ControllerModels.")))
            continue;
        std::set<int> own;
        const QStringList parts = relative.split(QLatin1Char('/'));
        // More than two parts means that the file lies inside a plug-in's folder and not directly
        // under plugins; only then do that folder's models count as its own.
        if (parts.size() > 2 && parts[0] == QLatin1String("plugins") && ownFolders.count(parts[1]))
            own = ownFolders[parts[1]];
        ++scanned;
        const std::string text = Read(files.filePath());
        for (const Hit& hit : Scan(TheNames(), text, own))
            found.push_back(relative.toStdString() + ":" + std::to_string(hit.line) + ": " + hit.what);
        // The homes of the facts are exempt from the two scans for copies, but the scan for lists
        // of types above still covers them.
        if (!IsFactsHome(relative))
            for (const Hit& hit : ScanCounts(TheCounts(), text, AboutTheModels(relative, text)))
                found.push_back(relative.toStdString() + ":" + std::to_string(hit.line) + ": " + hit.what
                                + " (database/models holds it)");
        if (!IsFactsHome(relative))
            for (const Hit& hit : ScanFacts(TheFacts(), text))
                found.push_back(relative.toStdString() + ":" + std::to_string(hit.line) + ": " + hit.what
                                + " (database/models holds it)");
    }
    // A lower limit for the files visited, so that a walk which finds next to nothing fails
    // instead of passing without hits.
    EXPECT_GT(scanned, 100);
    // All hits go into one message, each with path and line, so a single run shows everything that
    // has to be changed.
    std::string listed;
    for (const std::string& line : found)
        listed += line + "\n";
    EXPECT_TRUE(found.empty()) << "Ask the table of models (database/ControllerModels.h) instead:\n" << listed;
}

TEST(ScreensScan, FindsTheProjectTheCatalogueTheCodecAndSql)
{
    const SnippetCase cases[] = {
        {"if (m_pDLLProjDbsPtr) m_pDLLProjDbsPtr->Get_controller(record);", true},
        {"m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);", true},
        {"CNVUtility codec;", true},
        {"QSqlQuery query(db);", true},
        {"db.ExecuteSQL(text, {});", true},
        {"const char* q = \"SELECT \\\"ID\\\" FROM \\\"Controllers\\\"\";", true},
        {"// m_pDLLProjDbsPtr->Get_controller(record);", false},
        {"const QString help = QStringLiteral(\"Select a controller\");", false},
        {"auto* all = new QPushButton(QStringLiteral(\"Select All\"));", false},
        {"const std::optional<ControllerData> c = pluginkit::ControllerNamed(network, name);", false},
    };
    // The commented-out call and the button captions must pass: comments give no tokens, and
    // Select alone is no statement.
    for (const auto& c : cases)
        EXPECT_EQ(!ScanScreen(c.text).empty(), c.hit) << c.text;
}

TEST(ScreensScan, NoScreenReachesTheDatabaseOrTheCodec)
{
    const QDir root(testsupport::sourcePath(QStringLiteral(".")));
    ASSERT_TRUE(root.exists(QStringLiteral("database/ControllerModels.h")));
    std::vector<std::string> found;
    int scanned = 0;
    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = root.relativeFilePath(files.next());
        const QStringList parts = relative.split(QLatin1Char('/'));
        // Any folder called screens counts, at whatever depth, so a new plug-in's screens are
        // covered without being listed here.
        if (!parts.contains(QLatin1String("screens")) || parts.contains(QLatin1String("tests"))
            || relative.startsWith(QLatin1String("build")))
            continue;
        ++scanned;
        for (const Hit& hit : ScanScreen(Read(files.filePath())))
            found.push_back(relative.toStdString() + ":" + std::to_string(hit.line) + ": " + hit.what);
    }
    // Guards against a renamed folder: if the walk no longer met any screens, the empty list of
    // hits alone would still pass.
    EXPECT_GT(scanned, 50);
    std::string listed;
    for (const std::string& line : found)
        listed += line + "\n";
    EXPECT_TRUE(found.empty()) << "A screen asks its core (or the kit's core) instead:\n" << listed;
}
