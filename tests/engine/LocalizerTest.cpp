#include "Localizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case
{
    qint64 count;
    const char* shown;
};

void expectForms(const QHash<QString, QString>& labels, const std::vector<Case>& cases)
{
    engine::Localizer& localizer = engine::Localizer::instance();
    localizer.setLabels(labels);
    for (const Case& c : cases)
        EXPECT_EQ(localizer.counted(QStringLiteral("gems"), c.count).toStdString(), c.shown) << c.count;
    localizer.setLabels({});
}

} // namespace

// One alone is singular where the language has no form for a few.
TEST(LocalizerTest, OneTakesItsOwnForm)
{
    expectForms({{"gems", "many"}, {"gems.one", "one"}},
                {{1, "one"}, {0, "many"}, {2, "many"}, {11, "many"}, {21, "many"}, {101, "many"}});
}

// With a form for a few, counts end as Russian ones do: 1, 21, 101 but not 11; 2-4, 22-24 but not
// 12-14.
TEST(LocalizerTest, AFewTakesItsFormWhereTheLanguageHasOne)
{
    expectForms({{"gems", "many"}, {"gems.one", "one"}, {"gems.few", "few"}}, {{1, "one"},
                                                                               {21, "one"},
                                                                               {101, "one"},
                                                                               {11, "many"},
                                                                               {111, "many"},
                                                                               {2, "few"},
                                                                               {4, "few"},
                                                                               {23, "few"},
                                                                               {104, "few"},
                                                                               {12, "many"},
                                                                               {14, "many"},
                                                                               {5, "many"},
                                                                               {0, "many"},
                                                                               {20, "many"}});
}

// A label with no counted forms reads the same for every count; a key that is none reads as it is.
TEST(LocalizerTest, AMissingFormFallsBackToTheLabel)
{
    expectForms({{"gems", "many"}, {"gems.few", "few"}}, {{1, "many"}, {3, "few"}});
    expectForms({}, {{1, "gems"}, {5, "gems"}});
}
