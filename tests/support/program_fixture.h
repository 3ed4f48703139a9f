#pragma once

#include "tests/support/doubles.h"
#include "tests/support/program_description.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

namespace test_support {

// A fresh program for one test case, started by its own start (as main() starts it, with the test doubles for the
// Qt backends and no window shown) in a current folder of its own, where it looks for its cost file.
class ProgramFixture {
public:
    explicit ProgramFixture(const program_description& program);
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    QString path(const QString& name) const { return dir.filePath(name); }
    void write_file(const QString& name, const QByteArray& bytes) const;
    QByteArray read_file(const QString& name) const;
    // Copies the sample cost file into the folder under the name the program looks for.
    void use_sample_cost_file() const;

    const program_description& program;
    QTemporaryDir dir;
    Doubles doubles;

private:
    QString previous_dir_;
};

// A test class whose every case runs on a fresh program: init() sets it up, cleanup() takes it down.
class ProgramTestCase : public QObject {
    Q_OBJECT
public:
    explicit ProgramTestCase(const program_description& program) : program_(program) {}

protected:
    const program_description& program() const { return program_; }
    std::unique_ptr<ProgramFixture> fx;

private slots:
    void init() { fx = std::make_unique<ProgramFixture>(program_); }
    void cleanup() { fx.reset(); }

private:
    const program_description& program_;
};

} // namespace test_support
