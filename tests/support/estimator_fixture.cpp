/*
 * Gives each test a fresh house estimator inside a temporary folder. The constructor closes
 * leftover windows, zeroes the estimate, costs and running sums, then makes the folder both the
 * current and the program directory before installing the windows. The destructor closes windows
 * and restores the previous current directory.
 */
#include "tests/support/estimator_fixture.h"

#include "estimator/calc_common/calc_records.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/file_commands.h"
#include "estimator/windows.h"

#include <QDir>
#include <QFile>

namespace test_support {

EstimatorFixture::EstimatorFixture() : previous_dir_(QDir::currentPath()) {
    close_all_windows();
    estimator::estimate_module::estimate() = estimator::house_estimate{};
    estimator::estimate_module::costs() = estimator::house_unit_costs{};
    estimator::zero_all_running_sums();
    QDir::setCurrent(dir.path());
    estimator::set_program_directory(dir.path());
    estimator::install_windows();
}

EstimatorFixture::~EstimatorFixture() {
    close_all_windows();
    QDir::setCurrent(previous_dir_);
}

void EstimatorFixture::write_file(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray EstimatorFixture::read_file(const QString& name) const {
    QFile f(path(name));
    // An unreadable or missing file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EstimatorFixture::use_sample_cost_file() const {
    // QFile::copy does not overwrite, so an existing default.cst in the folder stays as it is.
    QFile::copy(QStringLiteral(SAMPLE_DATA_DIR "/default.cst"), path(QStringLiteral("default.cst")));
}

} // namespace test_support
