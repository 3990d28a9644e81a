// What assistive technology sees of the results panel: besides the panel itself, the two record
// commands as actions it can list, read the keys of, and run. Qt offers a widget's own actions
// (such as taking the focus) to assistive technology, but not the QActions of its window.
#pragma once

class QWidget;

namespace record {

// Makes the panel's accessible interface the one with the record commands; the panel must hold
// a RecordActions.
void exposeResultsPanel(QWidget& panel);

} // namespace record
