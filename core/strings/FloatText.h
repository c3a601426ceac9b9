#pragma once

class CJString;

// Floats as the editors and spin boxes show them, and as the numbers typed there are stepped. The object files keep
// their own twelve-digit form (object/forms/NumberText.h); these texts are for people.

// The shortest decimal text that reads back as the same float: "1.05" for 1.05f, where twelve digits show
// 1.04999995232 and six may give a text that reads back as another float ("1.23457e+06" for 1234567).
void FormatShortestFloat(CJString& out, float value);

// The number the text shows plus the step as its shortest text reads, summed in decimal and rounded to a float once:
// 0.6 stepped by 0.1 gives 0.7, where float arithmetic gives 0.70000005. A text that holds no number reads as 0; a
// sum beyond the float range is infinite, as a typed number beyond it reads.
float StepShownNumber(const CJString& shown, float step);
