// Ways around the layer check that it must refuse as well: the calculation reached by angle brackets,
// by "../" and through a folder of its own, and widgets below the window.
#include <calc/number_pool.h>
#include "../calc/number_pool.h"
#include "draws/../calc/number_pool.h"
#include <QtWidgets/QWidget>
#include <QColor>
#include <QString>
