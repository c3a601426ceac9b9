#pragma once

#include "core/strings/JString.h"

class CCustomer;
class CTutorial;

// A tutorial's text speaks of the customer it is about: each "{her words|his words}" in it becomes its first choice
// for a woman, and when no customer is about, and its second for a man, so that "{She|He} frowns" follows the customer
// the player sees. A brace without a bar and a closing brace, and everything outside braces, stay as they are.
CJString ChooseCustomerWording(const CJString& text, bool female);

// The customer a tutorial shown now speaks of: the one served in the station game under way, else the one the player
// carries, else the first one on the floor (the one who came in first); null when there is none.
const CCustomer* FindCustomerSpokenOf();

// The tutorial's text as it is shown now: translated, and worded for the customer spoken of.
CJString GetTutorialMessage(const CTutorial& tutorial);
