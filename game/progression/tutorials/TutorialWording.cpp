/*
 * Turns a tutorial's translated text into the wording shown, picking one of each pair of phrases
 * to suit the customer. GetTutorialMessage finds the customer, reads the female flag from its
 * style sheet and passes text and flag to ChooseCustomerWording, which builds the result in one
 * pass from left to right.
 */
#include "game/progression/tutorials/TutorialWording.h"

#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/progression/tutorials/Tutorial.h"

#include <string>

CJString ChooseCustomerWording(const CJString& text, bool female)
{
    const std::string source = text.GetText();
    std::string worded;
    worded.reserve(source.size());
    size_t at = 0;
    while (at < source.size()) {
        const size_t open = source.find('{', at);
        if (open == std::string::npos) {
            worded.append(source, at, std::string::npos);
            break;
        }
        const size_t bar = source.find('|', open);
        const size_t close = source.find('}', open);
        worded.append(source, at, open - at);
        // Both searches run to the end of the text, so a bar may lie past the closing brace: in
        // "{a} b|c" the brace closes at 2 and the bar is at 5, so the opening brace is copied as
        // text.
        if (bar == std::string::npos || close == std::string::npos || bar > close) {
            // Not a choice: the brace is text.
            worded += '{';
            at = open + 1;
            continue;
        }
        // In "{She|He} frowns" the bar is at 4 and the closing brace at 7: the first choice is 3
        // characters from 1, the second 2 characters from 5, and copying resumes at 8.
        if (female)
            worded.append(source, open + 1, bar - open - 1);
        else
            worded.append(source, bar + 1, close - bar - 1);
        at = close + 1;
    }
    return CJString(worded.c_str());
}

const CCustomer* FindCustomerSpokenOf()
{
    if (const CMicroGame* const game = GetActiveMicroGame())
        if (const CCustomer* const served = game->GetCustomer())
            return served;
    if (const CSprite* const carried = GetDraggedSprite())
        if (const auto* const customer = dynamic_cast<const CCustomer*>(carried->GetAI()))
            return customer;
    return FindFirstCustomerOnFloor();
}

CJString GetTutorialMessage(const CTutorial& tutorial)
{
    const CCustomer* const customer = FindCustomerSpokenOf();
    const CCustomerStyleSheet* const style = customer ? customer->GetStyleSheet() : nullptr;
    // A customer without a style sheet gets the first choice too, just as when there is no
    // customer.
    return ChooseCustomerWording(tutorial.m_Text.GetTranslated(), !style || style->m_IsFemale);
}
