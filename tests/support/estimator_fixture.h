#pragma once

#include "tests/support/doubles.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

namespace test_support {

// A fresh house program for one test case: zeroed record and table, test doubles, every window reachable,
// and a current folder of its own (where "default.cst" is looked up).
class EstimatorFixture {
public:
    EstimatorFixture();
    ~EstimatorFixture();
    QString path(const QString& name) const { return dir.filePath(name); }
    void write_file(const QString& name, const QByteArray& bytes) const;
    QByteArray read_file(const QString& name) const;
    // Copies the sample cost file into the folder as "default.cst".
    void use_sample_cost_file() const;

    QTemporaryDir dir;
    Doubles doubles;

private:
    QString previous_dir_;
};

// A test class whose every case runs on a fresh house program: init() sets it up, cleanup() takes it down.
class EstimatorTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<EstimatorFixture> fx;
private slots:
    void init() { fx = std::make_unique<EstimatorFixture>(); }
    void cleanup() { fx.reset(); }
};

} // namespace test_support
