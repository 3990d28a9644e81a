// The two texts the main window's warning box holds, as the tests expect them: the one it opens
// with (which the summary also carries) and the one Start Again leaves, which words its
// sentences a little differently.
#pragma once

#include <QString>

inline const QString kInitialWarning =
    "WARNING: Please do not use this programme to self-diagnose.  Psychologists and "
    "psychiatrists use many sources of information in forming a diagnosis and this programme is "
    "to be used by mental health professionals to aid in their practice.  Using these scores to "
    "self-assess can be misleading and potentially dangerous.  If you are worried by your "
    "emotional status see a qualified mental health professional.\r\n";

inline const QString kStartAgainWarning =
    "WARNING: Please do not use this programme to self-diagnose. Psychologists and psychiatrists "
    "use many sources of information in forming a diagnosis and this programme is to be used by "
    "mental health professionals to aid in their practice. Using these scores to self-assess can "
    "be misleading and potentially dangerous. If you are worried by your mood status see a "
    "qualified mental health professional.";
