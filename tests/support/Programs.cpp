#include "tests/support/Programs.h"

#include <QProcess>

namespace test {

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    constexpr int kHungAfterMilliseconds = 300'000;
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), list);
    const bool exited = process.waitForFinished(kHungAfterMilliseconds) && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace test
