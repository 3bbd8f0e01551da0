/*
 * Turns expression text into an ExpressionTree by recursive descent with one token of lookahead:
 * Parser holds the tokenizer and the current token, Advance replaces that token, and each
 * precedence level calls the next tighter one, down to Factor and Primary. A node is appended to
 * nodes_ only after all its operands, so operands always sit at lower indices and the root is the
 * last node added. Each parse method returns the new node's index or -1. The first failure is kept
 * in error_, the -1 unwinds every caller, and Run then returns a tree with no nodes and that
 * message.
 */
#include "platform/report/render/ExpressionParser.h"

#include "platform/report/render/ExpressionFunctions.h"
#include "platform/report/render/ExpressionTokenizer.h"

#include <array>
#include <optional>

namespace report::render {

namespace {

using Kind = ExpressionToken::Kind;
using Node = ExpressionNode;
using Op = ExpressionOperator;
using Fn = ExpressionFunction;

struct SystemInfo
{
    const char *name;
    SystemValue value;
};

// The plain and '#' forms map to the same value. NameNode walks this list before anything else, so
// these names win over a report variable of the same name, in any letter case.
constexpr std::array<SystemInfo, 9> kSystemValues{{
    {"Date", SystemValue::Date},
    {"Time", SystemValue::Time},
    {"Now", SystemValue::Now},
    {"Page#", SystemValue::Page},
    {"Page", SystemValue::Page},
    {"TotalPages#", SystemValue::TotalPages},
    {"TotalPages", SystemValue::TotalPages},
    {"Line#", SystemValue::Line},
    {"Line", SystemValue::Line},
}};

bool Is(const QString &text, const char *word)
{
    return text.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

class Parser
{
public:
    // current_ can read from tokenizer_ in the initializer list because tokenizer_ is declared
    // first among the members.
    explicit Parser(QStringView text) : tokenizer_(text), current_(tokenizer_.Next()) {}

    ExpressionTree Run()
    {
        const int root = Expression(0);
        // Anything left after a complete expression is a fault: for "1 2" the parse stops after 1
        // and the leftover gives Unexpected "2" (at character 3). The check is skipped once an
        // error is set, so the first message stands.
        if (error_.isEmpty() && Peek().kind != Kind::End)
            Fail(Peek(), QStringLiteral("Unexpected %1").arg(Describe(Peek())));
        if (!error_.isEmpty())
            return {{}, -1, error_};
        return {std::move(nodes_), root, {}};
    }

private:
    const ExpressionToken &Peek() const { return current_; }

    bool PeekSymbol(const char *symbol) const { return Peek().kind == Kind::Symbol && Peek().text == QLatin1StringView(symbol); }
    bool PeekWord(const char *word) const { return Peek().kind == Kind::Identifier && Is(Peek().text, word); }

    void Advance()
    {
        // Never moves past End or Error, so after a tokenizer fault every Peek still sees that
        // Error token, and Fail reports its message.
        if (Peek().kind != Kind::End && Peek().kind != Kind::Error)
            current_ = tokenizer_.Next();
    }

    static QString Describe(const ExpressionToken &token)
    {
        switch (token.kind) {
        case Kind::End: return QStringLiteral("end of the expression");
        case Kind::String: return QStringLiteral("text '%1'").arg(token.text);
        case Kind::QuotedName: return QStringLiteral("\"%1\"").arg(token.text);
        default: return QStringLiteral("\"%1\"").arg(token.text);
        }
    }

    // Records the first fault only; later ones follow from it.
    int Fail(const ExpressionToken &token, const QString &message)
    {
        if (error_.isEmpty()) {
            // A tokenizer Error token already carries its whole message and is used as it stands.
            // Other faults get a 1-based position, so "1 +" gives "Unexpected end of the
            // expression (at character 4)."
            error_ = token.kind == Kind::Error ? token.text
                                               : QStringLiteral("%1 (at character %2).").arg(message).arg(token.position + 1);
        }
        return -1;
    }

    bool Expect(const char *symbol)
    {
        if (PeekSymbol(symbol)) {
            Advance();
            return true;
        }
        Fail(Peek(), QStringLiteral("\"%1\" expected, found %2").arg(QLatin1StringView(symbol), Describe(Peek())));
        return false;
    }

    int Add(Node node)
    {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    std::optional<Op> RelationalOp() const
    {
        if (Peek().kind != Kind::Symbol)
            return std::nullopt;
        const QString &s = Peek().text;
        // Each operator is compared as a whole symbol token; the tokenizer already joined <>, <=
        // and >=.
        if (s == u"=") return Op::Equal;
        if (s == u"<>") return Op::NotEqual;
        if (s == u"<") return Op::Less;
        if (s == u">") return Op::Greater;
        if (s == u"<=") return Op::LessEqual;
        if (s == u">=") return Op::GreaterEqual;
        return std::nullopt;
    }

    std::optional<Op> AddingOp() const
    {
        if (PeekSymbol("+")) return Op::Add;
        if (PeekSymbol("-")) return Op::Subtract;
        if (PeekWord("or")) return Op::Or;
        if (PeekWord("xor")) return Op::Xor;
        return std::nullopt;
    }

    std::optional<Op> MultiplyingOp() const
    {
        if (PeekSymbol("*")) return Op::Multiply;
        if (PeekSymbol("/")) return Op::Divide;
        if (PeekWord("div")) return Op::IntDivide;
        if (PeekWord("mod")) return Op::Modulo;
        if (PeekWord("and")) return Op::And;
        if (PeekWord("shl")) return Op::ShiftLeft;
        if (PeekWord("shr")) return Op::ShiftRight;
        return std::nullopt;
    }

    // One precedence level: next parses an operand, op finds its operators.
    template <typename Operand, typename Operator>
    int Level(int depth, Operand next, Operator op)
    {
        // A run of operators at one level becomes a single flat Chain, so 1 - 2 + 3 gives operands
        // [1, 2, 3] with ops [Subtract, Add], read from the left. A lone operand is returned as it
        // is, with no Chain. The Chain is added after its last operand, which keeps operand
        // indices lower. depth passes on unchanged because no new nesting starts here.
        const int first = next(depth);
        if (first < 0)
            return -1;
        Node chain;
        chain.kind = Node::Kind::Chain;
        chain.operands.push_back(first);
        while (const auto found = op()) {
            Advance();
            const int operand = next(depth);
            if (operand < 0)
                return -1;
            chain.ops.push_back(*found);
            chain.operands.push_back(operand);
        }
        return chain.ops.empty() ? first : Add(std::move(chain));
    }

    int Expression(int depth)
    {
        // Depth rises by one for each parenthesis, list element, argument and unary sign. Past
        // kMaxDepth the parse stops with an error instead of recursing, which bounds the call
        // stack.
        if (depth > ExpressionParser::kMaxDepth)
            return Fail(Peek(), QStringLiteral("The expression is nested too deeply"));
        return Level(depth, [this](int d) { return Simple(d); }, [this] { return RelationalOp(); });
    }

    int Simple(int depth)
    {
        return Level(depth, [this](int d) { return Term(d); }, [this] { return AddingOp(); });
    }

    int Term(int depth)
    {
        return Level(depth, [this](int d) { return Factor(d); }, [this] { return MultiplyingOp(); });
    }

    int Factor(int depth)
    {
        // Checked here as well because a run of unary signs recurses through Factor alone and
        // never passes Expression: ---1 reaches Factor at depths 0 to 3.
        if (depth > ExpressionParser::kMaxDepth)
            return Fail(Peek(), QStringLiteral("The expression is nested too deeply"));
        std::optional<Op> unary;
        // Unary signs bind tighter than any binary operator, so not a = b compares (not a) with b.
        if (PeekWord("not"))
            unary = Op::Not;
        else if (PeekSymbol("-"))
            unary = Op::Negate;
        else if (PeekSymbol("+"))
            unary = Op::Plus;
        if (unary) {
            Advance();
            const int operand = Factor(depth + 1);
            if (operand < 0)
                return -1;
            Node node;
            node.kind = Node::Kind::Unary;
            node.op = *unary;
            node.operands.push_back(operand);
            return Add(std::move(node));
        }
        return Primary(depth);
    }

    int Constant(ExpressionValue value)
    {
        Node node;
        node.kind = Node::Kind::Constant;
        node.constant = std::move(value);
        // The caller built the value from the current token before this body runs, so advancing
        // here cannot spoil it.
        Advance();
        return Add(std::move(node));
    }

    int FieldNode(QString dataset, QString field)
    {
        Node node;
        node.kind = Node::Kind::Field;
        node.name = std::move(dataset);
        node.field = std::move(field);
        return Add(std::move(node));
    }

    // A name that is no function: a system value, True or False, or a
    // report variable.
    int NameNode(const QString &name)
    {
        for (const SystemInfo &info : kSystemValues) {
            if (Is(name, info.name)) {
                Node node;
                node.kind = Node::Kind::System;
                node.system = info.value;
                return Add(std::move(node));
            }
        }
        // Matched after the system names. The node's kind is left at its default, Constant.
        if (Is(name, "True") || Is(name, "False")) {
            Node node;
            node.constant = ExpressionValue::Boolean(Is(name, "True"));
            return Add(std::move(node));
        }
        Node node;
        node.kind = Node::Kind::Variable;
        node.name = name;
        return Add(std::move(node));
    }

    int Primary(int depth)
    {
        // A reference to current_, good only until the next Advance; that is why the Reference
        // case copies the token before advancing.
        const ExpressionToken &token = Peek();
        switch (token.kind) {
        case Kind::Integer: return Constant(ExpressionValue::Integer(token.integer));
        case Kind::Float: return Constant(ExpressionValue::Float(token.number));
        case Kind::String: return Constant(ExpressionValue::String(token.text));
        case Kind::Reference: {
            const ExpressionToken reference = token;
            Advance();
            // <name.field> gives a Field node. <name> goes through NameNode, so <Page#> is a
            // system value.
            return reference.hasField ? FieldNode(reference.text, reference.field) : NameNode(reference.text);
        }
        case Kind::Identifier: return Name(depth);
        case Kind::Symbol:
            // Parentheses add no node of their own: the inner index is returned, parsed one depth
            // deeper.
            if (PeekSymbol("(")) {
                Advance();
                const int inner = Expression(depth + 1);
                if (inner < 0 || !Expect(")"))
                    return -1;
                return inner;
            }
            if (PeekSymbol("["))
                return List(depth);
            break;
        case Kind::End:
        // A "quoted name" is valid only after a dataset name and a dot, so on its own it fails
        // like End and Error.
        case Kind::QuotedName:
        case Kind::Error: break;
        }
        return Fail(token, QStringLiteral("Unexpected %1").arg(Describe(token)));
    }

    int List(int depth)
    {
        Advance();
        Node node;
        node.kind = Node::Kind::Array;
        if (!PeekSymbol("]")) {
            if (!Arguments(depth, node.operands))
                return -1;
        }
        if (!Expect("]"))
            return -1;
        return Add(std::move(node));
    }

    // Comma-separated expressions, up to the closing symbol.
    bool Arguments(int depth, std::vector<int> &into)
    {
        // A trailing comma, as in f(1,), leaves ")" to be read as an expression, which fails as
        // Unexpected.
        while (true) {
            const int argument = Expression(depth + 1);
            if (argument < 0)
                return false;
            into.push_back(argument);
            if (!PeekSymbol(","))
                return true;
            Advance();
        }
    }

    int Name(int depth)
    {
        // The token after an identifier decides its meaning: a dot makes a field, "(" makes a
        // call, anything else makes a plain name. name is a copy because Advance overwrites
        // current_.
        const ExpressionToken name = Peek();
        Advance();
        if (PeekSymbol(".")) {
            Advance();
            const ExpressionToken field = Peek();
            if (field.kind != Kind::QuotedName && field.kind != Kind::Identifier)
                return Fail(field, QStringLiteral("A field name expected after \"%1.\", found %2").arg(name.text, Describe(field)));
            Advance();
            return FieldNode(name.text, field.text);
        }
        if (!PeekSymbol("("))
            return NameNode(name.text);
        const ExpressionFunctions::Signature *info = ExpressionFunctions::Find(name.text);
        if (!info)
            return Fail(name, QStringLiteral("Unknown function %1").arg(name.text));
        Advance();
        std::vector<int> arguments;
        if (!PeekSymbol(")") && !Arguments(depth, arguments))
            return -1;
        if (!Expect(")"))
            return -1;
        const int count = static_cast<int>(arguments.size());
        // For a function taking 2 or 3 arguments and given 1, the message ends "takes 2 to 3
        // arguments, not 1".
        if (count < info->minArgs || count > info->maxArgs) {
            const QString range = info->minArgs == info->maxArgs ? QString::number(info->minArgs)
                                  : QStringLiteral("%1 to %2").arg(info->minArgs).arg(info->maxArgs);
            return Fail(name, QStringLiteral("%1 takes %2 arguments, not %3").arg(QLatin1StringView(info->name), range).arg(count));
        }
        // The aggregates Sum, Count, Min, Max and Avg are the last entries of ExpressionFunction,
        // so >= Sum picks exactly them for as long as they stay last.
        return info->function >= Fn::Sum ? AggregateNode(name, *info, std::move(arguments))
                                         : CallNode(info->function, std::move(arguments));
    }

    int CallNode(Fn function, std::vector<int> arguments)
    {
        Node node;
        node.kind = Node::Kind::Call;
        node.function = function;
        node.operands = std::move(arguments);
        return Add(std::move(node));
    }

    // SUM(value, band[, flags]) and the like; COUNT(band[, flags]). The band
    // is written as a plain name.
    int AggregateNode(const ExpressionToken &name, const ExpressionFunctions::Signature &info, std::vector<int> arguments)
    {
        Node node;
        node.kind = Node::Kind::Aggregate;
        node.function = info.function;
        // For Count the band is argument 0. For the others, argument 0 is the value and becomes
        // the only operand, and the band is argument 1. The band must have parsed as a Variable
        // node, so a system name such as Page is refused. Only its name is kept; the Variable node
        // stays in the list with nothing referring to it. The flags must be a literal whole
        // number: 2 passes, but -2 parses as a Unary node and is refused.
        const size_t bandAt = info.function == Fn::Count ? 0 : 1;
        if (info.function != Fn::Count)
            node.operands.push_back(arguments[0]);
        if (arguments.size() > bandAt) {
            const Node &band = nodes_[static_cast<size_t>(arguments[bandAt])];
            if (band.kind != Node::Kind::Variable)
                return Fail(name, QStringLiteral("%1 needs the name of a data band as its band").arg(QLatin1StringView(info.name)));
            node.name = band.name;
        }
        if (arguments.size() > bandAt + 1) {
            const Node &flags = nodes_[static_cast<size_t>(arguments[bandAt + 1])];
            if (flags.kind != Node::Kind::Constant || flags.constant.GetType() != ExpressionValue::Type::Integer)
                return Fail(name, QStringLiteral("%1 needs a whole number as its flags").arg(QLatin1StringView(info.name)));
            node.flags = flags.constant.AsInteger();
        }
        return Add(std::move(node));
    }

    ExpressionTokenizer tokenizer_;
    ExpressionToken current_;
    std::vector<Node> nodes_;
    QString error_;
};

} // namespace

ExpressionTree ExpressionParser::Parse(QStringView text)
{
    return Parser(text).Run();
}

} // namespace report::render
