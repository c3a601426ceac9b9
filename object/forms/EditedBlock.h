#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class CObjectStream;

// One block of the text form as a stream that reads what it can reads it: an object's body, a list's block or the
// dynamic properties' block. Text a person, a merge or a tool left may lack a closing brace or hold one too many, and
// every block reader takes them by one rule:
// - a line the block cannot hold that an object further out can (every object around is asked) ends the block
//   there, and each block around it down to the one that holds it, unless the text's indentation sets it among the
//   block's own lines, deeper than its opening brace (a line of another build that this one does not know);
// - an opening brace that opens nothing (a lone "{", or one more level of braces) is passed over, and the lines after
//   it are the block's own; a closing brace then closes it, but where the text's indentation tells that the brace
//   is the block's own (the opening brace was a lone one);
// - a block passed over (that of a line the block cannot place) is passed whole, and nothing in it is read;
// - after a closing brace, a line that the object it closed can hold and has not read yet reads on into that
//   object, the brace being one too many; a line it has read already leaves the brace where it stands, and a list
//   reads such lines as an entry whose first lines are lost.
class CEditedBlock {
public:
    // Whose lines the block holds: an object's own (its body), or those of a property of the object being read (a
    // list's block, the dynamic properties' block), for which that object is one further out.
    enum class EHolder { Object, Property };
    static constexpr size_t kNoIndent = static_cast<size_t>(-1);

    // `openIndent` is how deep the block's opening brace stands; kNoIndent where it stood at the end of the line
    // before, or where the block has none (an object read on after a closing brace too many).
    CEditedBlock(const CObjectStream& stream, EHolder holder, size_t openIndent)
        : m_Stream(stream), m_Holder(holder), m_OpenIndent(openIndent)
    {
    }

    // Whether a line of that name, standing `indent` deep, that the block cannot hold ends it.
    bool EndsBefore(std::string_view name, size_t indent) const;

    // An opening brace that opens nothing, standing `indent` deep: the lines after it are the block's own.
    void PassOverOpeningBrace(size_t indent)
    {
        if (m_OpenedByNothing < kIndentsKept)
            m_Indents[m_OpenedByNothing] = indent;
        ++m_OpenedByNothing;
        m_MetOpenedByNothing = true;
    }
    // At a closing brace standing `indent` deep: true when it closes a level that an opening brace of nothing opened,
    // and the block goes on. In an indented text a brace closes what stands as deep as it does, so the block's own
    // closing brace closes the block, past a lone opening brace; elsewhere braces pair in turn.
    bool ClosesWhatNothingOpened(size_t indent);
    // Whether an opening brace that opened nothing was met: the braces after it are one out, so a block that ends
    // at a line of an object further out needs no note of its own.
    bool MetOpeningBraceOfNothing() const { return m_MetOpenedByNothing; }

private:
    const CObjectStream& m_Stream;
    const EHolder m_Holder;
    const size_t m_OpenIndent;
    // How many opening braces of nothing are not closed yet, and how deep the first of them stand, the last met last
    // (more than a few lone braces in one block pair in turn). Every block of every read has one of these, so it
    // holds them without the heap.
    static constexpr int32_t kIndentsKept = 4;
    int32_t m_OpenedByNothing = 0;
    size_t m_Indents[kIndentsKept];
    bool m_MetOpenedByNothing = false;
};
