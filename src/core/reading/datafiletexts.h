#pragma once

#include <QCoreApplication>

// The translation context of what the reading of the data file tells the user.
class DataFile
{
    Q_DECLARE_TR_FUNCTIONS(DataFile)
};
