#include "tests/support/program_fixture.h"

#include "common/calc_records.h"
#include "common/model_hooks.h"
#include "common/openers.h"
#include "common/ui/form.h"

#include <QDir>
#include <QFile>

namespace test_support {

namespace {

// What a process holds as the program starts, which the program's start takes for granted: the records and the
// running sums zeroed (made so as the program loads), no hooks, no windows registered, the records watched by
// nobody. A case started in a process that ran others gets it back here, so that whatever the program's own start
// leaves out stays out.
void as_a_new_process(const program_description& program) {
    program.zero_records();
    common::zero_all_running_sums();
    common::hooks() = {};
    common::openers() = {};
    common::ui::FormBase::watch_program_records({});
    // The zeroing is no step of the program: with no window loaded and nothing watched, the windows take it as
    // shown, as a new process starts with nothing to show, so that only the program's start can make them follow
    // the records.
    common::ui::FormBase::show_records_now_everywhere();
}

} // namespace

ProgramFixture::ProgramFixture(const program_description& p) : program(p), previous_dir_(QDir::currentPath()) {
    close_all_windows();
    as_a_new_process(program);
    QDir::setCurrent(dir.path());
    common::platform::start_windows(program.start);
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
