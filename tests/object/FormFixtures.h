#pragma once

#include <memory>
#include <string>

class CObject;

// Objects of the text-form tests that the other object forms carry, with every kind of property holding something
// other than its default.
struct FormCase {
    const char* className;
    const char* body;
};
extern const FormCase kFormCases[];
extern const int kFormCaseCount;

// An object of the class read from its text block.
std::unique_ptr<CObject> ReadObject(const char* className, const std::string& body);
// A fresh object of the same class, by name through the class registry.
std::unique_ptr<CObject> CreateLike(const CObject& like);
