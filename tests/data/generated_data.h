#pragma once
// The data files the build made, and the generator that made them.

#include <string_view>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace dromly::test {

// A name from the list of data files, as the toolkit takes it.
QString Name(std::string_view file);

QString DataPath(const QString& file);
QImage LoadData(const QString& file);
QByteArray ReadData(const QString& file);

// Little-endian numbers of a file's bytes, at a byte offset.
quint32 U32(const QByteArray& bytes, int at);
quint16 U16(const QByteArray& bytes, int at);

// Runs the generator with `args`; true when it exits with 0. What it said
// on its standard error goes to `said` when given.
bool RunGenerator(const QStringList& args, QString* said = nullptr);

// Distance between two colours in RGB space.
double ColourDistance(QRgb a, QRgb b);
// Mean colour distance between two pictures of the same size.
double MeanDistance(const QImage& a, const QImage& b);

}  // namespace dromly::test
