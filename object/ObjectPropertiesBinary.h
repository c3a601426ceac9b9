#pragma once

class CObject;
class CObjectStream;

// The values of an object's properties that are saved in binary, one after another in the class's order: the body
// that owned and embedded objects write after their class name. A reader must know the class to read it back.
void WriteObjectPropertiesBin(const CObject& object, CObjectStream& stream);
// False when any property finds no valid value in the stream.
bool ReadObjectPropertiesBin(CObject& object, CObjectStream& stream);
