/*
 * Gives the Desktop interface its out-of-line virtual destructor.
 */
#include "ui/desktop.h"

Desktop::~Desktop() = default;
