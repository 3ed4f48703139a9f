#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using Estimate = trellan::deck_estimate;

namespace {

// The posts window names its Clear and Exit its own way.
constexpr const char* posts_clear = "Command2";
constexpr const char* posts_exit = "exit";

// The prices of the examples, $ a foot: each size its own, so that a wrong size shows in the cost.
void set_prices() {
    table().costform_post_4x4_wood_per_foot = 1.5f;
    table().costform_post_4x6_wood_per_foot = 2.25f;
    table().costform_post_6x6_wood_per_foot = 3.5f;
    table().costform_post_labor_per_foot = 2.0f;
}

// One size's pieces, length, feet, wood and labour cost.
using size_fields = std::array<float Estimate::*, 5>;
const size_fields sizes[] = {
    {&Estimate::post_form_pieces_4x4, &Estimate::post_form_post_length_4x4, &Estimate::post_form_feet_4x4,
     &Estimate::post_form_wood_cost_4x4, &Estimate::post_form_labor_cost_4x4},
    {&Estimate::post_form_pieces_4x6, &Estimate::post_form_post_length_4x6, &Estimate::post_form_feet_4x6,
     &Estimate::post_form_wood_cost_4x6, &Estimate::post_form_labor_cost_4x6},
    {&Estimate::post_form_pieces_6x6, &Estimate::post_form_post_length_6x6, &Estimate::post_form_feet_6x6,
     &Estimate::post_form_wood_cost_6x6, &Estimate::post_form_labor_cost_6x6}};
const char* const size_options[] = {"Option1", "Option2", "Option3"};

QList<float> figures(int size) {
    QList<float> out;
    for (float Estimate::*f : sizes[size])
        out << record().*f;
    return out;
}
void fill_all_sizes(float value) {
    for (const size_fields& s : sizes)
        for (float Estimate::*f : s)
            record().*f = value;
}

} // namespace

class TestPosts : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_posts() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("post_form"));
    }
    QStringList shown(CalculatorFrame& w) { return texts(w, {"Text5", "Text6", "Text7", "Text8", "Text9"}); }

private slots:
    // The worked examples at 4x4 $1.50, 4x6 $2.25, 6x6 $3.50 and $2.00 labour a foot, worked out by hand. Every
    // figure of the other sizes held 7 before and still does.
    void worked_examples_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("height");
        // pieces, length, feet, wood cost, labour cost
        QTest::addColumn<QList<float>>("stored");
        QTest::addColumn<QStringList>("texts");
        // 6 × 24 / 12 = 12 feet.
        QTest::newRow("6 posts of 24 inches, 4x4")
            << 0 << "6"
            << "24" << QList<float>{6, 24, 12, 18, 24} << QStringList{"6", "24 in.", "12 ft.", "$18", "$24"};
        // 5 × 32 / 12 = 13 1/3 feet, kept unrounded: $30 of wood, $26.67 of labour.
        QTest::newRow("5 posts of 32 inches, 4x6") << 1 << "5"
                                                   << "32" << QList<float>{5, 32, 40.0f / 3, 30, 80.0f / 3}
                                                   << QStringList{"5", "32 in.", "13 ft.", "$30", "$27"};
        QTest::newRow("10 posts of 96 inches, 6x6")
            << 2 << "10"
            << "96" << QList<float>{10, 96, 80, 280, 160} << QStringList{"10", "96 in.", "80 ft.", "$280", "$160"};
        QTest::newRow("100 posts of 144 inches, 4x4") << 0 << "100"
                                                      << "144" << QList<float>{100, 144, 1200, 1800, 2400}
                                                      << QStringList{"100", "144 in.", "1,200 ft.", "$1,800", "$2,400"};
        QTest::newRow("numbers followed by letters")
            << 0 << "6 posts"
            << "24in" << QList<float>{6, 24, 12, 18, 24} << QStringList{"6", "24 in.", "12 ft.", "$18", "$24"};
        // A blank height stores zeros for the size: the only way this window takes a size out.
        QTest::newRow("no height, 6x6") << 2 << "10"
                                        << "" << QList<float>{10, 0, 0, 0, 0}
                                        << QStringList{"10", " in.", " ft.", "$", "$"};
    }
    void worked_examples() {
        QFETCH(int, size);
        QFETCH(QString, count);
        QFETCH(QString, height);
        QFETCH(QList<float>, stored);
        QFETCH(QStringList, texts);
        fill_all_sizes(7);
        CalculatorFrame& w = open_posts();
        choose(w, size_options[size]);
        type_all(w, {{"Text1", count}, {"Text2", height}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(figures(size), stored);
        for (int other = 0; other < 3; ++other)
            if (other != size) QCOMPARE(figures(other), QList<float>(5, 7.0f));
        QCOMPARE(record().post_form_included, int16_t(1));
        QCOMPARE(shown(w), texts);
    }

    // Posts of two sizes: the second Calculate leaves the first size's figures as they were.
    void each_size_is_kept_apart() {
        CalculatorFrame& w = open_posts();
        type_all(w, {{"Text1", "6"}, {"Text2", "24"}});
        click(w, calculate_button);
        choose(w, "Option3");
        type_all(w, {{"Text1", "10"}, {"Text2", "96"}});
        click(w, calculate_button);
        QCOMPARE(figures(0), (QList<float>{6, 24, 12, 18, 24}));
        QCOMPARE(figures(2), (QList<float>{10, 96, 80, 280, 160}));
    }

    // Opening shows the 4x4 price and the labour rate with "4x4" chosen; a size click shows that size's price and
    // changes nothing else, the focus staying on the option. The labour rate stored meanwhile shows too.
    void size_clicks_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("price");
        QTest::newRow("4x4") << 0 << "1,500.25";
        QTest::newRow("4x6") << 1 << "2.25";
        QTest::newRow("6x6") << 2 << "3.50";
    }
    void size_clicks() {
        QFETCH(int, size);
        QFETCH(QString, price);
        fill_all_sizes(7);
        CalculatorFrame& w = open_posts();
        QVERIFY(option_chosen(w, "Option1") && !option_chosen(w, "Option2") && !option_chosen(w, "Option3"));
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3", "Text4"}), (QStringList{"", "", "1.50", "2.00"}));
        table().costform_post_4x4_wood_per_foot = 1500.25f;
        table().costform_post_labor_per_foot = 9.0f;
        test_support::let_the_program_wait();
        choose(w, size_options[size]);
        QCOMPARE(texts(w, {"Text3", "Text4"}), (QStringList{price, "9.00"}));
        QCOMPARE(w.focusWidget()->objectName(), QString::fromLatin1(size_options[size]));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(figures(s), QList<float>(5, 7.0f));
        QCOMPARE(record().post_form_included, int16_t(0));
    }

    // Nothing reads the price boxes: Calculate prices with the table's prices, which stay as they were.
    void typed_prices_change_nothing() {
        CalculatorFrame& w = open_posts();
        type_all(w, {{"Text1", "6"}, {"Text2", "24"}, {"Text3", "100"}, {"Text4", "100"}});
        click(w, calculate_button);
        QCOMPARE(figures(0), (QList<float>{6, 24, 12, 18, 24}));
        QCOMPARE(table().costform_post_4x4_wood_per_foot, 1.5f);
        QCOMPARE(table().costform_post_labor_per_foot, 2.0f);
    }

    // Clear blanks the boxes and nothing else: the posts stay in the estimate, also after Exit, and the focus, the
    // size and the prices stay.
    void clear_keeps_the_posts() {
        CalculatorFrame& w = open_posts();
        choose(w, "Option2");
        type_all(w, {{"Text1", "5"}, {"Text2", "32"}});
        click(w, calculate_button);
        const QList<float> calculated = figures(1);
        button(w, posts_clear)->setFocus();
        click(w, posts_clear);
        QCOMPARE(texts(w, {"Text1", "Text2", "Text5", "Text6", "Text7", "Text8", "Text9"}), QStringList(7, " "));
        QCOMPARE(w.focusWidget()->objectName(), QString::fromLatin1(posts_clear));
        QVERIFY(option_chosen(w, "Option2"));
        QCOMPARE(texts(w, {"Text3", "Text4"}), (QStringList{"2.25", "2.00"}));
        QCOMPARE(figures(1), calculated);
        click(w, posts_exit);
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(QStringLiteral("post_form")));
        QCOMPARE(figures(1), calculated);
        QCOMPARE(record().post_form_included, int16_t(1));
    }

    // A figure too large for the record stops Calculate with the trap's message, once: the include flag is set,
    // no figure of the size is stored, and the output boxes keep their texts.
    void an_overflow_stores_no_figure_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("height");
        // The feet are beyond a single.
        QTest::newRow("feet") << "1e30"
                              << "1e30";
        // The feet fit; their wood cost at $1e20 a foot does not.
        QTest::newRow("wood cost") << "1e20"
                                   << "12";
        // Everything else fits; the count does not.
        QTest::newRow("count") << "1e39"
                               << "1e-30";
    }
    void an_overflow_stores_no_figure() {
        QFETCH(QString, count);
        QFETCH(QString, height);
        fill_all_sizes(7);
        CalculatorFrame& w = open_posts();
        table().costform_post_4x4_wood_per_foot = 1e20f;
        type(w, "Text5", "kept");
        type_all(w, {{"Text1", count}, {"Text2", height}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(record().post_form_included, int16_t(1));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(figures(s), QList<float>(5, 7.0f));
        QCOMPARE(shown(w), (QStringList{"kept", "", "", "", ""}));
    }

    void picture() {
        CalculatorFrame& w = open_posts();
        type_all(w, {{"Text1", "6"}, {"Text2", "24"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("post_form.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestPosts)
} // namespace TEST_FILE_SCOPE

#include "test_posts.moc"
