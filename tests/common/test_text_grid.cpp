#include "common/text_grid.h"

#include <QTest>

using grid = common::text_grid<4, 3>;

// A table of texts behaves as a value: a copy never sees what is done to the table it came from, nor the other
// way round, however the change is made.
class TestTextGrid : public QObject {
    Q_OBJECT
private slots:
    void starts_empty() {
        const grid g;
        for (const auto& row : g)
            for (const QString& cell : row)
                QVERIFY(cell.isEmpty());
        QCOMPARE(grid::size(), size_t(4));
        QVERIFY(g == grid{});
    }

    void copies_are_values() {
        grid original;
        original[1][2] = QStringLiteral("2.5");
        grid copy = original;
        QVERIFY(copy == original);

        original[1][2] = QStringLiteral("9");
        QCOMPARE(copy[1][2], QStringLiteral("2.5"));
        copy.at(3)[0] = QStringLiteral("gravel");
        QCOMPARE(original[3][0], QString());
        for (auto& row : copy)
            row[1] = QStringLiteral("x");
        QCOMPARE(original[0][1], QString());
        copy.fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(original[2][2], QString());
        QCOMPARE(copy[2][2], QStringLiteral("c"));
        QVERIFY(!(copy == original));

        grid assigned;
        assigned = original;
        original = grid{};
        QCOMPARE(assigned[1][2], QStringLiteral("9"));
    }

    void equal_by_content() {
        grid a, b;
        a[0][0] = QStringLiteral("same");
        b[0][0] = QStringLiteral("same");
        QVERIFY(a == b);
        b[3][2] = QStringLiteral(" ");
        QVERIFY(!(a == b));
    }
};

QTEST_GUILESS_MAIN(TestTextGrid)
#include "test_text_grid.moc"
