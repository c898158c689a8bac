#pragma once

class SourceFiles;

// One open source of the content (WordNet, FreeDict with the computer terms and our own
// entries, mythes-bg, hunspell-bg, the frequency lists, CMUdict with espeak-ng): it reads its
// own files, and the build's steps (pipeline.cpp) then take what it holds into the model, in
// an order that lets each use what the ones before it hold.
class ContentSource
{
public:
    virtual ~ContentSource() = default;

    // Reads every file of the source through files; false when one cannot be read or holds
    // nothing of the source, having said on stderr why and what to install.
    virtual bool read(const SourceFiles &files) = 0;

protected:
    ContentSource() = default;
    ContentSource(const ContentSource &) = default;
    ContentSource &operator=(const ContentSource &) = default;
};
