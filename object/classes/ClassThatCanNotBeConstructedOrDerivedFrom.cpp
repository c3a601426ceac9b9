/*
 * Gives the class an abstract record under CObject, so Create answers null.
 */
#include "object/classes/ClassThatCanNotBeConstructedOrDerivedFrom.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CClassThatCanNotBeConstructedOrDerivedFrom, CObject, 0.0f, nullptr)
