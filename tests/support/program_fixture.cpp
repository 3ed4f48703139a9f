#include "tests/support/program_fixture.h"

#include <QDir>
#include <QFile>

namespace test_support {

ProgramFixture::ProgramFixture(const program_description& p) : program(p), previous_dir_(QDir::currentPath()) {
    close_all_windows();
    program.start_fresh(dir.path());
}

ProgramFixture::~ProgramFixture() {
    close_all_windows();
    QDir::setCurrent(previous_dir_);
}

void ProgramFixture::write_file(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray ProgramFixture::read_file(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFixture::use_sample_cost_file() const {
    QFile::copy(program.sample_cost_file, path(program.cost_file_name));
}

} // namespace test_support
