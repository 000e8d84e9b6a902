// Every routine's failures, walked through the table the entries fill when
// the library loads: each message is reachable (its error number and code
// select it alone), every field takes a value of a record written the way an
// engine writes it, and the rendered lines fit the 80-column message records.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qv/messages.hpp"
#include "qv/record.hpp"
#include "qv/routine.hpp"

namespace {

// The frame's own record writer, without a failure set: the test writes the
// record of any message it finds.
class AnyRecord : public qv::RecordBase {
public:
    using RecordBase::RecordBase;
    using RecordBase::write;
};

struct Fields {
    int numbers = 0, texts = 0;
};

Fields fields_of(const char* text) {
    Fields f;
    for (const char* p = text; *p; ++p) {
        if (*p != '{') continue;
        if (p[1] == 'A') ++f.texts;
        else ++f.numbers;
    }
    return f;
}

// The lines of one message rendered from a record with typical values: a
// six-digit integer (wider than some fields, as a caller's value may be), a
// negative real and a name longer than a token.
std::vector<std::string> render(const qv::RoutineInfo& r, const qv::Message& m, bool* filled) {
    const Fields f = fields_of(m.text);
    std::vector<qv::RecValue> values;
    for (int k = 0; k < f.numbers; ++k) values.push_back(k % 2 ? qv::RecValue(-1.25e-3) : qv::RecValue(123456));
    for (int k = 0; k < f.texts; ++k) values.push_back(qv::RecValue::text("a caller's long file name"));
    char errbuf[qv::kErrbufLen];
    int ierr = 0;
    // A per-item failure of item 1; one selected by its code alone with error number 7.
    const int number = m.per == qv::Message::kAnyNumber ? 7 : m.per ? m.per + m.ierr : m.ierr;
    {
        AnyRecord rec(errbuf, qv::kErrbufLen, &ierr);
        // A record holds at most what an initializer list of the engine does.
        switch (values.size()) {
        case 0: rec.write(number, m.code, {}); break;
        case 1: rec.write(number, m.code, {values[0]}); break;
        case 2: rec.write(number, m.code, {values[0], values[1]}); break;
        case 3: rec.write(number, m.code, {values[0], values[1], values[2]}); break;
        case 4: rec.write(number, m.code, {values[0], values[1], values[2], values[3]}); break;
        case 5: rec.write(number, m.code, {values[0], values[1], values[2], values[3], values[4]}); break;
        case 6: rec.write(number, m.code, {values[0], values[1], values[2], values[3], values[4], values[5]}); break;
        case 7:
            rec.write(number, m.code, {values[0], values[1], values[2], values[3], values[4], values[5], values[6]});
            break;
        default: ADD_FAILURE() << r.name << ": more fields than the test writes: " << m.text; return {};
        }
    }
    return qv::detail::message_lines(r, ierr, errbuf, filled);
}

std::vector<const qv::RoutineInfo*> enrolled() {
    const qv::detail::RoutineList all = qv::detail::routines();
    std::vector<const qv::RoutineInfo*> v;
    for (int k = 0; k < all.size; ++k) v.push_back(&all.data[k]);
    return v;
}

}  // namespace

TEST(Failures, EveryRoutineWithIfailIsEnrolled) {
    std::set<std::string> names;
    for (const qv::RoutineInfo* r : enrolled()) names.insert(r->name);
    for (const char* name : {"X03AAF", "X03ABF", "X04ACF", "X04ADF", "X04BBF", "X04CAF", "X04CBF", "X04CCF",
                             "X04CDF", "X04CEF", "X04CFF", "X04DAF", "X04DBF", "X04DCF", "X04DDF", "X04DEF",
                             "X04DFF", "X04EAF", "X04EBF", "X05ADF", "F04YCF", "F04ZCF"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(Failures, EveryMessageIsReachableAndWellFormed) {
    int rendered = 0;
    for (const qv::RoutineInfo* r : enrolled()) {
        SCOPED_TRACE(r->name);
        std::set<std::pair<int, int>> pairs;
        for (int k = 0; k < r->nmessages; ++k) {
            const qv::Message& m = r->messages[k];
            SCOPED_TRACE(m.text);
            EXPECT_TRUE(pairs.insert({m.ierr, m.code}).second) << "a second text for (" << m.ierr << ", " << m.code
                                                               << ") could never be shown";
            if (r->quiet != 0 && m.ierr == r->quiet) continue;   // returned silently, never rendered
            // Error numbers are positive, or minus an argument's position (the expert
            // linear-equation drivers), or given at run time.
            if (m.per == qv::Message::kAnyNumber) EXPECT_EQ(m.ierr, 0);
            else EXPECT_TRUE(m.ierr > 0 || (m.ierr < 0 && m.ierr > -100)) << m.ierr;
            bool filled = false;
            const std::vector<std::string> lines = render(*r, m, &filled);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].find("Unexpected error"), std::string::npos);
            EXPECT_TRUE(filled) << "a field found no value in the record";
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), 80u) << "'" << line << "'";
                EXPECT_EQ(line.find_first_of("{}"), std::string::npos) << line;
                EXPECT_EQ(line.rfind(" ** ", 0), 0u) << line;
            }
            ++rendered;
        }
    }
    EXPECT_GE(rendered, 88);
}

// The walk itself: a record without the values a text asks for, and a pair
// the table does not hold, are what it catches.
namespace {
constexpr qv::Failure<int, int> kTwo{1, 99999, "** A = {I16}, B = {I16}."};
using TwoSet = qv::Failures<kTwo>;
constexpr qv::RoutineInfo kTwoInfo{"TWO", nullptr, nullptr, 0, TwoSet::messages.data(),
                                   static_cast<int>(TwoSet::messages.size()), 16};
}  // namespace

TEST(Failures, TheWalkSeesMissingValuesAndUnknownPairs) {
    char errbuf[qv::kErrbufLen];
    int ierr = 0;
    {
        AnyRecord rec(errbuf, qv::kErrbufLen, &ierr);
        rec.write(1, 99999, {7});
    }
    bool filled = true;
    auto lines = qv::detail::message_lines(kTwoInfo, ierr, errbuf, &filled);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], " ** A =                7, B =                0.");
    EXPECT_FALSE(filled);
    {
        AnyRecord rec(errbuf, qv::kErrbufLen, &ierr);
        rec.write(1, 99998, {7, 8});
    }
    lines = qv::detail::message_lines(kTwoInfo, ierr, errbuf, &filled);
    EXPECT_EQ(lines.at(0), " ** Unexpected error (    1,99998)");
}
