#pragma once

#include "object/commands/Command.h"

// Commands that call a member of an object. The object must outlive the command; the command owns nothing.

// A member without arguments, with an optional query that says whether it may run.
template <class T>
class CObjectFunctionCommand : public CCommand {
public:
    using ExecuteMember = void (T::*)();
    using CanExecuteMember = bool (T::*)() const;

    CObjectFunctionCommand(T* object, ExecuteMember execute, CanExecuteMember canExecute = nullptr)
        : m_Object(object), m_Execute(execute), m_CanExecute(canExecute)
    {
    }

    void Execute() override { (m_Object->*m_Execute)(); }
    bool CanExecute() override { return m_CanExecute ? (m_Object->*m_CanExecute)() : true; }
    bool HasCanExecute() override { return m_CanExecute != nullptr; }

private:
    T* m_Object;
    ExecuteMember m_Execute;
    CanExecuteMember m_CanExecute;
};

// A member that takes a parameter fixed when the command is built; the test takes the same parameter.
template <class T, class P>
class CObjectFunctionLParamCommand : public CCommand {
public:
    using ExecuteMember = void (T::*)(P);
    using CanExecuteMember = bool (T::*)(P);

    CObjectFunctionLParamCommand(T* object, P parameter, ExecuteMember execute,
                                 CanExecuteMember canExecute = nullptr)
        : m_Object(object), m_Parameter(parameter), m_Execute(execute), m_CanExecute(canExecute)
    {
    }

    void Execute() override { (m_Object->*m_Execute)(m_Parameter); }
    bool CanExecute() override { return m_CanExecute ? (m_Object->*m_CanExecute)(m_Parameter) : true; }
    bool HasCanExecute() override { return m_CanExecute != nullptr; }

private:
    T* m_Object;
    P m_Parameter;
    ExecuteMember m_Execute;
    CanExecuteMember m_CanExecute;
};

// One member both performs the action and answers whether it is possible, told which by its parameter (the edit
// control's cut, copy and paste).
template <class T, class P>
class CObjectFunctionCanExecuteLParamCommand : public CCommand {
public:
    using Member = bool (T::*)(P);

    CObjectFunctionCanExecuteLParamCommand(T* object, P executeParameter, P queryParameter, Member member)
        : m_Object(object), m_ExecuteParameter(executeParameter), m_QueryParameter(queryParameter), m_Member(member)
    {
    }

    void Execute() override { (m_Object->*m_Member)(m_ExecuteParameter); }
    bool CanExecute() override { return (m_Object->*m_Member)(m_QueryParameter); }
    bool HasCanExecute() override { return true; }

private:
    T* m_Object;
    P m_ExecuteParameter;
    P m_QueryParameter;
    Member m_Member;
};
