// Reads a deck package with anki-reader, an implementation of its own, and prints what it
// found as JSON: every deck's name with its cards' note fields by name and the card's question
// and answer as its template renders them, and the note types' names and fields.
// Usage: node readapkg.mjs NODE_MODULES FILE.apkg
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const reader = await import(pathToFileURL(resolve(process.argv[2], 'anki-reader', 'lib', 'src', 'index.js')));
const bytes = readFileSync(process.argv[3]);
const { collection } = await reader.readAnkiPackage(new Blob([bytes]));
const decks = [];
for (const deck of Object.values(collection.getDecks())) {
    const cards = Object.values(deck.getCards()).map(card => ({
        note: card.getNoteId(),
        fields: card.getFields(),
        questions: card.getQuestions().map(q => [q.getQuestionString(), q.getAnswerString()]),
    }));
    cards.sort((a, b) => a.note.localeCompare(b.note));
    decks.push({ name: deck.getName(), cards });
}
decks.sort((a, b) => a.name.localeCompare(b.name));
const models = Object.values(collection.getModels()).map(model => ({
    name: model.getName(),
    fields: model.getFields().map(field => field.name),
}));
console.log(JSON.stringify({ version: collection.getVersion(), decks, models }));
