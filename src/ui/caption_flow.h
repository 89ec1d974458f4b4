#pragma once

#include <vector>

class QLabel;
class QWidget;

// A caption with input fields in its gaps, such as "Quersummen von [..] bis [..] im Tipp zulassen":
// the label's text holds a run of three or more blanks where each field goes. The text is split at
// those runs; the label shows the first part, further labels (children of the same parent, named
// after the label with "_2", "_3", ...) show the others, and the fields are placed between them on
// the label's line, each part as wide as its text. The label keeps the whole text in its property
// "fullText"; call again after the text changes (another language).
void flowCaption(QLabel* label, const std::vector<QWidget*>& fields);
